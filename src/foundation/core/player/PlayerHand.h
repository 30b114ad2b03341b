#pragma once

#include "engine/core/Event.h"

namespace TamrokCode {

/// The relay that tells the item-in-hand handler to empty the player's hand.
class PlayerHand {
public:
    /// The hand is to be emptied.
    static inline engine::Event<> OnPlayerHandSetEmpty;
    /// What the hand holds changed.
    static inline engine::Event<> OnPlayerHandChanged;

    /// Raises OnPlayerHandSetEmpty, then OnPlayerHandChanged.
    static void SetPlayerHandEmpty() {
        OnPlayerHandSetEmpty.Raise();
        OnPlayerHandChanged.Raise();
    }
    static void SetPlayerHandChanged() { OnPlayerHandChanged.Raise(); }
};

}  // namespace TamrokCode
