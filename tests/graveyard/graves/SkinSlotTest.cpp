// Skin slots and a grave's value: equipping takes from and returns to the inventory, a refused change
// is no change, and the fee adds the rounded values of what is equipped.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/hearse/Interactable_Loket.h"
#include "graveyard/registry/KuburanClass.h"
#include "services/save/GPGS_SaveGame.h"
#include "services/save/SaveManager.h"

namespace {

using namespace TamrokCode;
using gravestest::GravesTest;

// Adds skins invented by a test to the graves fixture, so worths can be chosen freely and don't
// depend on the shipped catalogue.
class SkinSlotTest : public GravesTest {
protected:
    // Registers a skin under the items folder, as a shipped one would be. The model is the same
    // for all of them; id, kind and worth differ. The text is pasted into JSON unescaped, so id
    // and type must not contain quotes. The cast to a reference throws if the result is no skin,
    // instead of passing a null on.
    const ItemData_Skin* Made(const std::string& id, const char* type, float value) {
        const std::string json = R"({"type": "ItemData_Skin", "itemID": ")" + id + R"(", "skinType": ")" +
                                 type + R"(", "skinModel": "graveyard/skins/kijing_batu", "variable1": )" +
                                 std::to_string(value) + "}";
        return &dynamic_cast<const ItemData_Skin&>(
            engine::Assets::Get().Add("data/items/" + id, engine::Json::parse(json)));
    }
};

TEST_F(SkinSlotTest, AGraveIsWorthItsSkinsRoundedHalfToEven) {
    Interactable_Lahat& grave = NewGrave();
    // The slots are set directly on a grave that hasn't been bought, so no default skin adds to
    // the sum.
    grave.skinLahatBase->Set(Made("a", "LAHAT_BASE", 2.5f), false);
    grave.skinNisan->Set(Made("b", "LAHAT_NISAN", 3.5f), false);
    grave.skinGate->Set(Made("c", "LAHAT_GATE", 1000), false);
    // 2.5 goes to 2 and 3.5 to 4, so the total is 2 + 4 + 1000 = 1006. Rounding halves up would
    // give 1007, cutting them off 1005.
    EXPECT_EQ(grave.GetLahatPrice().amount, 1006);
    EXPECT_EQ(grave.GetLahatPrice().currencyType, CURRENCY_TYPE::TR);
}

// A swap moves two skins: the new one leaves the inventory and the old one enters it. The stone
// arrives there although it was a free default, so from then on the player owns it.
TEST_F(SkinSlotTest, EquippingTakesTheSkinAndReturnsTheOneItReplaces) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    const ItemData_Skin* marble = Made("kijing_marmer", "LAHAT_BASE", 9000);
    ASSERT_TRUE(PlayerInventory::AddItem(marble, 1));
    int changed = 0;
    auto sub = KuburanClass::OnAnyLahatSkinChanged.Subscribe([&] { ++changed; });
    grave.SetSkinLahatBase(marble);
    EXPECT_EQ(grave.skinLahatBase->CurrentSkin(), marble);
    EXPECT_EQ(PlayerInventory::GetItemAmount(marble), 0);
    EXPECT_EQ(PlayerInventory::GetItemAmount(SkinData("skin_kijing_batu")), 1);
    // The marble's 9000 replaces the stone's 4000, and the headstone and the gate keep their 3000
    // each: 15000 in all.
    EXPECT_EQ(grave.FeeAmount(), 9000 + 3000 + 3000);
    EXPECT_EQ(changed, 1);
    // A silent equip over an equipped skin returns the old one all the same.
    grave.skinLahatBase->Set(SkinData("skin_kijing_batu"), false);
    EXPECT_EQ(PlayerInventory::GetItemAmount(marble), 1);
}

// The headstone's id names a gate and the bush's id names a statue, so neither may be worn. What
// follows differs: the headstone slot stays empty, while the bush slot, open at level 1, falls
// back to the registry's default.
TEST_F(SkinSlotTest, ASavedSkinOfAnotherKindIsNotWornInTheSlot) {
    Interactable_Lahat& grave = NewGrave();
    Lahat_Status saved;
    saved.isUnlocked = true;
    saved.level = 1;
    saved.currState = LAHAT_STATE::FLAT;
    saved.skinLahatBaseID = "skin_kijing_batu";
    saved.skinNisanID = "skin_pagar_bambu";
    saved.skinAccBush_1ID = "skin_patung_lentera";
    grave.LoadData(saved);
    EXPECT_EQ(grave.skinLahatBase->CurrentSkin(), SkinData("skin_kijing_batu"));
    EXPECT_EQ(grave.skinNisan->CurrentSkin(), nullptr);
    EXPECT_EQ(grave.skinAccBush_1->CurrentSkin(), SkinData("skin_semak_melati"));
}

// Tries three changes that must not happen: a headstone that isn't owned, the gate already worn,
// and a statue that isn't owned on a grave without upgrades. The shared counter proves that none
// of them was announced.
TEST_F(SkinSlotTest, ARefusedOrPointlessChangeChangesNothingAndTellsNobody) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    const ItemData_Skin* notOwned = Made("nisan_emas", "LAHAT_NISAN", 50000);
    int changed = 0;
    auto sub = KuburanClass::OnAnyLahatSkinChanged.Subscribe([&] { ++changed; });
    // The warning is compared with Indonesian text below, so the language is chosen before the
    // refusal produces it.
    ASSERT_TRUE(engine::text::Localization::Get().Select("id"));
    // The fixture gives the manager no template for warnings, so a bare one is built and handed
    // over before the refused change.
    engine::SceneObject& toast = world.CreateObject("Warning");
    auto& shape = toast.AddComponent<UINotificationItem>();
    shape.displaySeconds = 0;
    toast.SetActive(false);
    NotificationManager::Instance().templateNotifWarning = engine::Ref<UINotificationItem>(&shape);
    grave.SetSkinNisan(notOwned);
    // The keeper is warned, in his language, which skin he lacks.
    const UINotificationItem* warning = NotificationManager::Instance().Shown(NOTIF_TYPE::WARNING);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Message(), notOwned->GetName() + " tidak ada di inventori");
    grave.SetSkinGate(SkinData("skin_pagar_bambu"));
    grave.SetSkinAcc_Statue_2(SkinData("skin_patung_lentera"));
    EXPECT_EQ(changed, 0);
    // The headstone keeps its default: the refusal came before the old skin was taken off.
    EXPECT_EQ(grave.skinNisan->CurrentSkin(), SkinData("skin_nisan_kayu"));
    EXPECT_EQ(grave.skinAccStatue_2->CurrentSkin(), nullptr);
}

TEST_F(SkinSlotTest, UpgradesOpenTheAccessorySlotsOneByOne) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    std::vector<int> levels;
    auto sub = grave.OnUpgraded.Subscribe([&](int level) { levels.push_back(level); });
    // Four upgrades, one for each accessory slot. The event passes the new level, so the list
    // records both the order and that no level was skipped.
    for (int i = 0; i < 4; ++i) grave.UpgradeLahat();
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(grave.skinAccBush_1->CurrentSkin(), SkinData("skin_semak_melati"));
    EXPECT_EQ(grave.skinAccStatue_2->CurrentSkin(), SkinData("skin_patung_lentera"));
    EXPECT_EQ(PlayerInventory::GetItemAmount(SkinData("skin_semak_melati")), 0);
    // Two bushes at 1500 and two statues at 2500 add 8000 to the 10000 of the first three skins,
    // so the fee becomes 18000.
    EXPECT_EQ(grave.FeeAmount(), 10000 + 2 * 1500 + 2 * 2500);
}

// Here the same slot component serves the desk and the cemetery gate. They are filled by the save
// manager from the loaded ids, a path that must not treat the skins as bought or taken from the
// player.
TEST_F(SkinSlotTest, TheKioskAndTheGateWearTheLoadedSkinsWithoutTheInventoryAndTheFirstAreWorthNothing) {
    auto& registry = *world.Find("Registry")->GetComponent<KuburanManager>();
    auto& loket = world.CreateObject("Loket").AddComponent<Interactable_Loket>();
    auto& kiosk = world.CreateObject("Kiosk").AddComponent<SkinDataEquipped>();
    auto& gate = world.CreateObject("Gate").AddComponent<SkinDataEquipped>();
    loket.currentSkinLoket = engine::Ref<SkinDataEquipped>(&kiosk);
    loket.currentSkinGerbang = engine::Ref<SkinDataEquipped>(&gate);
    registry.loket = engine::Ref<Interactable_Loket>(&loket);
    auto& save = world.CreateObject("Save").AddComponent<SaveManager>();
    // A new game's first skins; a later load (a sign-in that arrives late) equips them again.
    save.loaded_skinLoket = "skin_loket_genteng";
    save.loaded_skinGerbang = "skin_gapura_bata";
    // Both passes expect the same result. Equipping again must leave one model under each slot,
    // not two, and must not push the replaced skin into the inventory.
    for (int load = 0; load < 2; ++load) {
        save.LoadedData();
        Frames(1);
        ASSERT_EQ(loket.GetSkinLoket(), SkinData("skin_loket_genteng"));
        ASSERT_EQ(loket.GetSkinGerbang(), SkinData("skin_gapura_bata"));
        EXPECT_EQ(loket.GetSkinLoket()->skinType, SKIN_TYPE::LOKET);
        EXPECT_EQ(loket.GetSkinGerbang()->skinType, SKIN_TYPE::GERBANG_KUBURAN);
        EXPECT_EQ(kiosk.Object().Children().size(), 1u);
        EXPECT_EQ(gate.Object().Children().size(), 1u);
        EXPECT_EQ(PlayerInventory::GetItemAmount(loket.GetSkinLoket()), 0);
        EXPECT_EQ(PlayerInventory::GetItemAmount(loket.GetSkinGerbang()), 0);
        // The plainest desk and gate add nothing to a burial's fee; there is no flower stall here.
        EXPECT_EQ(registry.GetKuburanSkinValue().amount, 0);
    }
}

// Both marbles share one slot and the headstone fills the other, so the inventory is full. Taking
// one of two marbles frees nothing, and the stone coming off would have no place.
TEST_F(SkinSlotTest, ASwapWhoseOldSkinWouldFindNoRoomIsRefusedNotLost) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    InventoryManager::Instance().totalSlotAmount = 2;
    const ItemData_Skin* marble = Made("kijing_marmer", "LAHAT_BASE", 9000);
    ASSERT_TRUE(PlayerInventory::AddItem(marble, 2));
    ASSERT_TRUE(PlayerInventory::AddItem(Made("nisan_emas", "LAHAT_NISAN", 50000), 1));
    grave.SetSkinLahatBase(marble);
    EXPECT_EQ(grave.skinLahatBase->CurrentSkin(), SkinData("skin_kijing_batu"));
    // Both marbles are still there: the refusal must come before anything is taken, or one would
    // be gone without being worn.
    EXPECT_EQ(PlayerInventory::GetItemAmount(marble), 2);
    // The last marble leaves its place to the stone it replaces.
    ASSERT_TRUE(PlayerInventory::DecreaseItem(marble, 1));
    grave.SetSkinLahatBase(marble);
    EXPECT_EQ(grave.skinLahatBase->CurrentSkin(), marble);
    EXPECT_EQ(PlayerInventory::GetItemAmount(SkinData("skin_kijing_batu")), 1);
}

}  // namespace
