/*
 * Passes game-wide graveyard and shop events on to event slots of this component, so scene objects
 * can react to them. OnStart makes all the subscriptions; most go straight from a static event to
 * a slot. Purchases take a detour through TransactionClass_OnItemBought, which looks at the item
 * to choose the slot.
 */
#include "progression/quests/QuestListener.h"

#include "foundation/core/economy/TransactionClass.h"
#include "foundation/data/ItemData.h"
#include "graveyard/registry/KuburanClass.h"

namespace TamrokCode::Quest {

void QuestListener::Describe(engine::Schema<QuestListener>& schema) {
    using Self = QuestListener;
    schema.Event("OnAnyLahatDigged", &Self::OnAnyLahatDigged)
        .Event("OnAnyLahatFilled", &Self::OnAnyLahatFilled)
        .Event("OnAnyCustomerAccepted", &Self::OnAnyCustomerAccepted)
        .Event("OnAnyMobilJenazahPickedByPlayer", &Self::OnAnyMobilJenazahPickedByPlayer)
        .Event("OnAnyJenazahDropToLahatByPlayer", &Self::OnAnyJenazahDropToLahatByPlayer)
        .Event("OnAnyBungaPetik", &Self::OnAnyBungaPetik)
        .Event("OnAnyRestockBungaPetik", &Self::OnAnyRestockBungaPetik)
        .Event("OnAnySellBungaTokoBunga", &Self::OnAnySellBungaTokoBunga)
        .Event("OnAnyLahatUpgraded", &Self::OnAnyLahatUpgraded)
        .Event("OnAnyItemSkinLahatBought", &Self::OnAnyItemSkinLahatBought)
        .Event("OnAnyItemSkinPallbearerBought", &Self::OnAnyItemSkinPallbearerBought)
        .Event("OnNewLahatUnlocked", &Self::OnNewLahatUnlocked)
        .Event("OnNewPallbearerUnlocked", &Self::OnNewPallbearerUnlocked)
        .Event("OnAnyLahatSkinChanged", &Self::OnAnyLahatSkinChanged)
        .Event("OnAnyPallbearerSkinChanged", &Self::OnAnyPallbearerSkinChanged)
        .Event("OnNewKavlingUnlocked", &Self::OnNewKavlingUnlocked)
        .Event("OnSetanDiTimpukKabur", &Self::OnSetanDiTimpukKabur);
}

void QuestListener::OnStart() {
    // The inner lambda keeps a reference to the slot itself, which is a member of this component
    // and outlives the call to relay. The slot must therefore stay in place for as long as the
    // subscription can fire.
    auto relay = [this](engine::Event<>& from, engine::EventSlot<>& to) {
        subscriptions_ += from.Subscribe([&to] { to.Raise(); });
    };
    relay(KuburanClass::OnAnyLahatDigged, OnAnyLahatDigged);
    relay(KuburanClass::OnAnyCustomerAccepted, OnAnyCustomerAccepted);
    relay(KuburanClass::OnAnyMobilJenazahPickedByPlayer, OnAnyMobilJenazahPickedByPlayer);
    relay(KuburanClass::OnAnyJenazahDropToLahatByPlayer, OnAnyJenazahDropToLahatByPlayer);
    relay(KuburanClass::OnAnyLahatFilled, OnAnyLahatFilled);
    relay(KuburanClass::OnAnyBungaPetik, OnAnyBungaPetik);
    // Source and slot names differ in this pair and the next, so match them by meaning when adding
    // or moving lines.
    relay(KuburanClass::OnRestockTokoBunga, OnAnyRestockBungaPetik);
    relay(KuburanClass::OnSellBungaTokoBunga, OnAnySellBungaTokoBunga);
    relay(KuburanClass::OnAnyLahatUpgraded, OnAnyLahatUpgraded);
    // This event carries an item and a number, while relay accepts only events without arguments,
    // so it needs its own lambda. The number is dropped: one purchase raises at most one event,
    // whatever its value.
    subscriptions_ += TransactionClass::OnItemBought.Subscribe(
        [this](const ItemData* item, int) { TransactionClass_OnItemBought(item); });
    relay(KuburanClass::OnAnyNewLahatUnlocked, OnNewLahatUnlocked);
    relay(KuburanClass::OnAnyNewPallbearerUnlocked, OnNewPallbearerUnlocked);
    relay(KuburanClass::OnAnyLahatSkinChanged, OnAnyLahatSkinChanged);
    relay(KuburanClass::OnAnyPallbearerSkinChanged, OnAnyPallbearerSkinChanged);
    relay(KuburanClass::OnNewKavlingUnlocked, OnNewKavlingUnlocked);
    relay(KuburanClass::OnSetanDiTimpukKabur, OnSetanDiTimpukKabur);
}

void QuestListener::TransactionClass_OnItemBought(const ItemData* item) {
    // The cast gives null both for a null item and for an item that is not a skin, so the next
    // line handles the two together.
    const auto* skin = dynamic_cast<const ItemData_Skin*>(item);
    if (!skin) return;
    // The lahat test comes first, so a skin that passes both tests raises only the lahat event.
    // One that passes neither raises nothing.
    if (skin->CheckIfLahatSkin())
        OnAnyItemSkinLahatBought.Raise();
    else if (skin->CheckIfPallbearerSkin())
        OnAnyItemSkinPallbearerBought.Raise();
}

}  // namespace TamrokCode::Quest
