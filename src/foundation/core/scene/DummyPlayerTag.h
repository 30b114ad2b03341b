#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

/// Marks the player's object, for whatever looks the player up by component.
class DummyPlayerTag : public engine::Component {
public:
    static void Describe(engine::Schema<DummyPlayerTag>&) {}
};

}  // namespace TamrokCode
