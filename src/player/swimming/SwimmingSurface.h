#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode::Player {

/// Marks water the player swims in: touching an object that carries it starts swimming, leaving it
/// ends it.
class SwimmingSurface : public engine::Component {
public:
    static void Describe(engine::Schema<SwimmingSurface>&) {}
};

}  // namespace TamrokCode::Player
