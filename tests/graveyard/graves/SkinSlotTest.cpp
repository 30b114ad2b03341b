// Skin slots and a grave's value: equipping takes from and returns to the inventory, a refused change
// is no change, and the fee adds the rounded values of what is equipped.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "graveyard/graves/GravesFixture.h"
#include "graveyard/registry/KuburanClass.h"

namespace {

using namespace TamrokCode;
using gravestest::GravesTest;

class SkinSlotTest : public GravesTest {
protected:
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
    grave.skinLahatBase->Set(Made("a", "LAHAT_BASE", 2.5f), false);
    grave.skinNisan->Set(Made("b", "LAHAT_NISAN", 3.5f), false);
    grave.skinGate->Set(Made("c", "LAHAT_GATE", 1000), false);
    EXPECT_EQ(grave.GetLahatPrice().amount, 1006);
    EXPECT_EQ(grave.GetLahatPrice().currencyType, CURRENCY_TYPE::TR);
}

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
    EXPECT_EQ(grave.FeeAmount(), 9000 + 3000 + 3000);
    EXPECT_EQ(changed, 1);
    // A silent equip over an equipped skin returns the old one all the same.
    grave.skinLahatBase->Set(SkinData("skin_kijing_batu"), false);
    EXPECT_EQ(PlayerInventory::GetItemAmount(marble), 1);
}

TEST_F(SkinSlotTest, ARefusedOrPointlessChangeChangesNothingAndTellsNobody) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    const ItemData_Skin* notOwned = Made("nisan_emas", "LAHAT_NISAN", 50000);
    int changed = 0;
    auto sub = KuburanClass::OnAnyLahatSkinChanged.Subscribe([&] { ++changed; });
    grave.SetSkinNisan(notOwned);
    grave.SetSkinGate(SkinData("skin_pagar_bambu"));
    grave.SetSkinAcc_Statue_2(SkinData("skin_patung_lentera"));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(grave.skinNisan->CurrentSkin(), SkinData("skin_nisan_kayu"));
    EXPECT_EQ(grave.skinAccStatue_2->CurrentSkin(), nullptr);
}

TEST_F(SkinSlotTest, UpgradesOpenTheAccessorySlotsOneByOne) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    std::vector<int> levels;
    auto sub = grave.OnUpgraded.Subscribe([&](int level) { levels.push_back(level); });
    for (int i = 0; i < 4; ++i) grave.UpgradeLahat();
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(grave.skinAccBush_1->CurrentSkin(), SkinData("skin_semak_melati"));
    EXPECT_EQ(grave.skinAccStatue_2->CurrentSkin(), SkinData("skin_patung_lentera"));
    EXPECT_EQ(PlayerInventory::GetItemAmount(SkinData("skin_semak_melati")), 0);
    EXPECT_EQ(grave.FeeAmount(), 10000 + 2 * 1500 + 2 * 2500);
}

}  // namespace
