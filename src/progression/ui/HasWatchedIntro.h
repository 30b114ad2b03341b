#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

/// Marks the intro as watched when it first runs, so that Play goes straight to the game from then on.
class HasWatchedIntro : public engine::Component {
public:
    /// The preference: 1 once the intro has been shown.
    static constexpr const char* kPreference = "HasWatchedIntro";

    static void Describe(engine::Schema<HasWatchedIntro>& schema);
    void OnStart() override;
};

}  // namespace TamrokCode
