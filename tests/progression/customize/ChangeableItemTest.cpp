// The pickers of owned things: a pick goes to the owner and closes the list, a skin shows what it earns
// rounded half to even, an empty slot's picker is locked, a busy crew is not changed, and the shelter
// tells its crew's pace.

#include <gtest/gtest.h>

#include "foundation/core/economy/InventoryManager.h"
#include "foundation/ui/UICurrencyItem.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/ui/DressFixture.h"
#include "graveyard/ui/Panel_CustomizePallbearerBase.h"
#include "progression/customize/Btn_ChangeableItem_SkinProfitInfo.h"

namespace {

using namespace TamrokCode;
using dresstest::DressTest;

class ChangeableItemTest : public DressTest {
protected:
    const ItemData_Skin* Made(const std::string& id, const char* type, float value) {
        const std::string json = R"({"type": "ItemData_Skin", "itemID": ")" + id + R"(", "skinType": ")" +
                                 type + R"(", "skinModel": "graveyard/skins/nisan_kayu", "variable1": )" +
                                 std::to_string(value) + "}";
        return &dynamic_cast<const ItemData_Skin&>(
            engine::Assets::Get().Add("data/items/" + id, engine::Json::parse(json)));
    }
    Btn_ChangeableItem_SkinProfitInfo& NewPicker() {
        engine::SceneObject& object = loader.Instantiate("ui/customize/skinPicker");
        Frames(1);
        return *object.GetComponent<Btn_ChangeableItem_SkinProfitInfo>();
    }
    static std::string ProfitText(const Btn_ChangeableItem_SkinProfitInfo& picker) {
        return picker.uiCurrencyItem->textCost->Text();
    }
};

TEST_F(ChangeableItemTest, APickGoesToTheOwnerAndClosesTheList) {
    const ItemData_Skin* wood = SkinData("skin_nisan_kayu");
    const ItemData_Skin* gold = Made("nisan_emas", "LAHAT_NISAN", 50000);
    ASSERT_TRUE(PlayerInventory::AddItem(gold, 1));
    Btn_ChangeableItem_SkinProfitInfo& picker = NewPicker();
    picker.Set(wood);
    std::vector<const ItemData*> picked;
    auto heard = picker.OnItemChanged.Subscribe([&](const ItemData* item) { picked.push_back(item); });
    picker.OnClicked();
    Panel_InventoryFiltered* list = OpenPanel<Panel_InventoryFiltered>();
    ASSERT_NE(list, nullptr);
    // Nothing happens for a record of nothing; the list stays open.
    picker.InventoryFiltered_OnSlotItemClicked(nullptr);
    ItemDataStatus unknown;
    unknown.itemID = "no_such_item";
    unknown.amount = 1;
    picker.InventoryFiltered_OnSlotItemClicked(&unknown);
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(list->IsClosed());
    // As a slot would: the panel it closes goes once the game's code has returned.
    engine::World::DestructionHold hold(world);
    picker.InventoryFiltered_OnSlotItemClicked(PlayerInventory::GetItemStatus(gold));
    EXPECT_EQ(picked, (std::vector<const ItemData*>{gold}));
    EXPECT_EQ(picker.CurrentData(), gold);
    EXPECT_TRUE(list->IsClosed());
    EXPECT_EQ(ProfitText(picker), "TR50.000");
}

TEST_F(ChangeableItemTest, ASkinEarnsItsValueRoundedHalfToEvenAndAnEmptySlotIsLocked) {
    struct Row {
        float value;
        const char* shown;
    };
    const Row rows[] = {{2.5f, "TR2"}, {3.5f, "TR4"}, {4000, "TR4.000"}};
    Btn_ChangeableItem_SkinProfitInfo& picker = NewPicker();
    int locked = 0;
    auto heard = picker.OnSetLocked.Subscribe([&] { ++locked; });
    for (const Row& row : rows) {
        picker.Set(Made("skin_" + std::to_string(row.value), "LAHAT_GATE", row.value));
        EXPECT_EQ(ProfitText(picker), row.shown) << row.value;
        EXPECT_TRUE(picker.GetButton()->Interactable());
    }
    picker.Set(nullptr);
    EXPECT_EQ(locked, 1);
    EXPECT_FALSE(picker.GetButton()->Interactable());
}

TEST_F(ChangeableItemTest, ABusyCrewKeepsItsSkin) {
    engine::SceneObject& stationObject = world.CreateObject("Station");
    auto& station = stationObject.AddComponent<Interactable_PallbearerBase>();
    engine::SceneObject& crewObject = world.CreateObject("Crew");
    crewObject.SetActive(false);
    auto& crew = crewObject.AddComponent<AIPallbearer>();
    station.aiPallPerson = &crew;
    PanelsManager::Instance().OpenPanel(registry().panelCustomizePallbearer);
    Frames(1);
    auto* panel = OpenPanel<Panel_CustomizePallbearerBase>();
    ASSERT_NE(panel, nullptr);
    panel->currentPall = &station;
    auto& picker = dynamic_cast<Btn_ChangeableItem_SkinProfitInfo_Pallperson&>(*panel->btnSkinPerson.Get());
    const ItemData_Skin* fast = Made("pallperson_cepat", "PALL_PERSON", 3);
    ASSERT_TRUE(PlayerInventory::AddItem(fast, 1));
    picker.Set(fast);
    int changes = 0;
    auto heard = picker.OnItemChanged.Subscribe([&](const ItemData*) { ++changes; });

    crew.isStandby = false;
    picker.OnClicked();
    EXPECT_EQ(OpenPanel<Panel_InventoryFiltered>(), nullptr);
    // A list opened while the crew stood by, picked from after it left: closed, nothing changed.
    crew.isStandby = true;
    picker.OnClicked();
    Panel_InventoryFiltered* list = OpenPanel<Panel_InventoryFiltered>();
    ASSERT_NE(list, nullptr);
    crew.isStandby = false;
    // As a slot would: the panel it closes goes once the game's code has returned.
    engine::World::DestructionHold hold(world);
    picker.InventoryFiltered_OnSlotItemClicked(PlayerInventory::GetItemStatus(fast));
    EXPECT_TRUE(list->IsClosed());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(PlayerInventory::GetItemAmount(fast), 1);
}

TEST_F(ChangeableItemTest, TheShelterTellsItsCrewsPaceInMetresASecond) {
    engine::SceneObject& stationObject = world.CreateObject("Station");
    auto& station = stationObject.AddComponent<Interactable_PallbearerBase>();
    auto& crew = world.CreateObject("Crew", &stationObject).AddComponent<SkinDataEquipped>();
    station.skinPersonEquipped = &crew;
    ASSERT_TRUE(crew.SetWithoutInventory(Made("pallperson_langkah", "PALL_PERSON", 1.6f)));
    PanelsManager::Instance().OpenPanel(registry().panelCustomizePallbearer);
    Frames(1);
    auto* panel = OpenPanel<Panel_CustomizePallbearerBase>();
    ASSERT_NE(panel, nullptr);
    panel->Set(&station);
    // Not "1.6ms": a pace, with the decimal comma of the default language.
    EXPECT_EQ(panel->textSkinPersonMoveSpeed->Text(), "1,6 m/s");
}

}  // namespace
