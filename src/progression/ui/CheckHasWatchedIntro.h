#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// The menu's Play control: the intro the first time, the game once the intro has been watched.
class CheckHasWatchedIntro : public engine::Component {
public:
    static void Describe(engine::Schema<CheckHasWatchedIntro>& schema);

    /// Raises LoadGameplay when the preference "HasWatchedIntro" is 1, else LoadIntro.
    void Play();

    engine::EventSlot<> LoadGameplay;
    engine::EventSlot<> LoadIntro;
};

}  // namespace TamrokCode
