#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {
class ItemData;
}

namespace TamrokCode::Quest {

/// Re-raises the graveyard's game-wide events as scene events, so that a scene can, for example, add
/// quest progress whenever a grave is dug. A purchase of a grave skin or a pallbearer skin raises its
/// own event once per purchase.
class QuestListener : public engine::Component {
public:
    static void Describe(engine::Schema<QuestListener>& schema);
    void OnStart() override;

    engine::EventSlot<> OnAnyLahatDigged;
    /// A grave was covered (the coffin is under the soil and the fee paid).
    engine::EventSlot<> OnAnyLahatFilled;
    engine::EventSlot<> OnAnyCustomerAccepted;
    engine::EventSlot<> OnAnyMobilJenazahPickedByPlayer;
    engine::EventSlot<> OnAnyJenazahDropToLahatByPlayer;
    engine::EventSlot<> OnAnyBungaPetik;
    engine::EventSlot<> OnAnyRestockBungaPetik;
    engine::EventSlot<> OnAnySellBungaTokoBunga;
    engine::EventSlot<> OnAnyLahatUpgraded;
    engine::EventSlot<> OnAnyItemSkinLahatBought;
    engine::EventSlot<> OnAnyItemSkinPallbearerBought;
    engine::EventSlot<> OnNewLahatUnlocked;
    engine::EventSlot<> OnNewPallbearerUnlocked;
    engine::EventSlot<> OnAnyLahatSkinChanged;
    engine::EventSlot<> OnAnyPallbearerSkinChanged;
    engine::EventSlot<> OnNewKavlingUnlocked;
    engine::EventSlot<> OnSetanDiTimpukKabur;

private:
    void TransactionClass_OnItemBought(const ItemData* item);

    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode::Quest
