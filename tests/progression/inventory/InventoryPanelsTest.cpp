// The inventory panels: the grid shows each record at its place and follows every change, dragging
// never gives two records one place, the filtered panel lists one kind only, and the quick slots put
// the first places in the hand.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Paths.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneObject.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/ui/PanelsManager.h"
#include "progression/inventory/Panel_Inventory.h"
#include "progression/inventory/Panel_InventoryFiltered.h"
#include "progression/inventory/UIInventory_ItemSlot.h"
#include "progression/inventory/UIInventory_QuickSlot.h"
#include "progression/inventory/UIItemDragable.h"

namespace {

using namespace TamrokCode;

// Builds a small world with an inventory of six places and a panel manager whose two panels are
// made in code, so the tests need no shipped content unless they load it themselves. Tests change
// the inventory through PlayerInventory, read the slots back with Shown and drag with Drop.
class InventoryPanelsTest : public foundationtest::FoundationTest {
protected:
    InventoryPanelsTest() {
        inventory = &world.CreateObject("Inventory").AddComponent<InventoryManager>();
        // Six places for at most four records in these tests, so the full grid also has empty
        // slots to show and to drop on.
        inventory->totalSlotAmount = 6;
        panels = &world.CreateObject("Panels").AddComponent<PanelsManager>();
        shapes = &world.CreateObject("Templates");
        // Switched off before any panel is built under it, so the templates are never active in
        // the world themselves.
        shapes->SetActive(false);
        // Only the full grid gets drag handles. A test that drops on a slot of the filtered panel
        // has to add the handle itself.
        panels->panelInventory = engine::Ref<Panel_Inventory>(&Panel<Panel_Inventory>("Inventory", true));
        panels->panelInventory_Filtered =
            engine::Ref<Panel_InventoryFiltered>(&Panel<Panel_InventoryFiltered>("Filtered", false));
    }

    /// A panel whose slots come from its own template: with a drag handle on each for the full grid.
    template <typename T>
    T& Panel(const std::string& name, bool dragged) {
        engine::SceneObject& object = world.CreateObject(name, shapes);
        T& panel = object.template AddComponent<T>();
        engine::SceneObject& grid = world.CreateObject("Grid", &object);
        engine::SceneObject& slot = world.CreateObject("Slot", &object);
        slot.AddComponent<UIInventory_ItemSlot>();
        if (dragged) slot.AddComponent<UIItemDragable>();
        // The slot is the pattern the panel's slots are made from and not one of them, so it is
        // switched off once its components are on.
        slot.SetActive(false);
        panel.parentItemButton = engine::Ref<engine::SceneObject>(&grid);
        panel.templateItemSlot = engine::Ref<UIInventory_ItemSlot>(slot.GetComponent<UIInventory_ItemSlot>());
        panel.emptyNotice = engine::Ref<engine::SceneObject>(&world.CreateObject("Empty", &object));
        return panel;
    }

    // The type is the name of a SKIN_TYPE value, such as "LAHAT_GATE"; the skin filter compares by
    // it. The id also forms the asset's path, so each id needs to be used once in a test.
    const ItemData& Skin(const std::string& id, const std::string& type) {
        return Asset("data/items/" + id, R"({"type": "ItemData_Skin", "itemID": ")" + id +
                                             R"(", "skinType": ")" + type + R"("})");
    }

    /// The item id each slot of `panel` shows, "" for an empty one.
    static std::vector<std::string> Shown(const Panel_Inventory& panel) {
        // One entry for each slot, in slot order, so the position in the result is the place in
        // the grid. isHaveItem is asked first because an empty slot has no record to read an id
        // from.
        std::vector<std::string> ids;
        for (const engine::Ref<UIInventory_ItemSlot>& slot : panel.GetAllItemSlots())
            ids.push_back(slot->isHaveItem() ? slot->GetCurrentItem()->itemID : "");
        return ids;
    }

    // Checks the rule every move must keep: no two records share a slotIndex. insert reports false
    // in `second` when the index was already there, so places 0, 1, 1 fail at the third record. An
    // empty inventory passes.
    bool IndicesAreDistinct() const {
        std::set<int> seen;
        for (const ItemDataStatus& record : inventory->playerItem)
            if (!seen.insert(record.slotIndex).second) return false;
        return true;
    }

    // Calls the drop on the target's handle and passes the source slot's object, as the pointer
    // would. No drag is begun, so no carried image is involved. Both indices must lie within the
    // panel's slots, and the target needs a UIItemDragable.
    static void Drop(Panel_Inventory& panel, int from, int onto) {
        UIInventory_ItemSlot& source = *panel.GetAllItemSlots()[from];
        panel.GetAllItemSlots()[onto]->GetComponent<UIItemDragable>()->OnDrop(source.Object().Self());
    }

    InventoryManager* inventory = nullptr;
    PanelsManager* panels = nullptr;
    engine::SceneObject* shapes = nullptr;
};

TEST_F(InventoryPanelsTest, TheGridShowsEachRecordAtItsPlaceAndTheResultOfEveryDragWhichIsKept) {
    for (const char* id : {"melati", "mawar", "kenanga"}) PlayerInventory::AddItem(&Flower(id), 2);
    Panel_Inventory& panel = *panels->OpenPanelInventory();
    Frames(1);
    ASSERT_EQ(Shown(panel), (std::vector<std::string>{"melati", "mawar", "kenanga", "", "", ""}));

    struct Case {
        int from, onto;
        std::vector<std::string> shown;
    };
    // The cases build on each other: each starts from the grid the one before it left. The second
    // drags "mawar" from place 1 onto 4, where the first had just put "melati", and the two change
    // places. Reordering the rows changes what they expect.
    const Case cases[] = {
        {0, 4, {"", "mawar", "kenanga", "", "melati", ""}},  // onto an empty place: moved there
        {1, 4, {"", "melati", "kenanga", "", "mawar", ""}},  // onto a filled place: swapped
        {3, 2, {"", "melati", "kenanga", "", "mawar", ""}},  // an empty slot carries nothing
        {2, 2, {"", "melati", "kenanga", "", "mawar", ""}},  // onto itself: nothing
        {2, 0, {"kenanga", "melati", "", "", "mawar", ""}},
    };
    // Taken after the items were added, so only saves asked for by the drops are counted.
    const int forcedBefore = saves.Count(SaveRequest::Forced);
    for (const Case& drop : cases) {
        Drop(panel, drop.from, drop.onto);
        EXPECT_EQ(Shown(panel), drop.shown) << drop.from << " onto " << drop.onto;
        EXPECT_TRUE(IndicesAreDistinct()) << drop.from << " onto " << drop.onto;
    }
    // Five drops but three saves: the drag from an empty slot and the drop of a slot onto itself
    // change nothing and must not ask for one.
    EXPECT_EQ(saves.Count(SaveRequest::Forced) - forcedBefore, 3) << "each move is kept at once";
}

TEST_F(InventoryPanelsTest, TheShippedGridCarriesACopyOfTheDraggedItemAboveItself) {
    const std::string root = engine::paths::ContentFolder().string();
    engine::LoadContext palette("content/palette.json");
    engine::SetPalette(engine::ReadContentJson(root + "/palette.json"), palette);
    engine::Assets& assets = engine::Assets::Get();
    assets.SetFolderType("ui", "Theme");
    assets.LoadAll(root, {"ui"});
    engine::ContentLoader loader{world, root};
    // Replaces the template made by the fixture before the panel is opened, so this test runs on
    // the shipped layout with its own slots and handles.
    panels->panelInventory = engine::Ref<Panel_Inventory>(
        loader.Instantiate("ui/inventory/panel", shapes).GetComponent<Panel_Inventory>());
    PlayerInventory::AddItem(&Flower("melati"), 2);
    Panel_Inventory& panel = *panels->OpenPanelInventory();
    Frames(2);
    UIItemDragable& handle = *panel.GetAllItemSlots()[0]->GetComponent<UIItemDragable>();
    handle.OnBeginDrag(engine::Vec2{10});
    const engine::SceneObject* image = handle.clone.Get();
    ASSERT_NE(image, nullptr) << "the drag shows what is carried";
    // The image hangs on the panel and not in the grid, where it would take a cell and be clipped
    // and scrolled with the slots.
    EXPECT_EQ(image->Parent(), &panel.Object()) << "drawn above the scrolling grid";
    EXPECT_EQ(image->GetComponent<UIInventory_ItemSlot>()->GetCurrentItem()->itemID, "melati");
    // If the image caught the pointer, it would lie between the pointer and the slot beneath, and
    // the drop would never reach that slot.
    EXPECT_FALSE(image->GetComponent<engine::ui::UiCanvasGroup>()->blocksPointer)
        << "nor does it catch the drop";
    EXPECT_FALSE(image->GetComponent<engine::ui::UiCanvasGroup>()->blocksPointer)
        << "the drop lands beneath it";
    // The image is looked for only after a frame has passed. The handle's own group must also take
    // input again, or the slot could not be dragged a second time.
    handle.OnEndDrag(engine::Vec2{10});
    Frames(1);
    EXPECT_FALSE(handle.clone.Get());
    EXPECT_TRUE(handle.canvasGroup->interactable);
}

TEST_F(InventoryPanelsTest, ADropOnAnEmptySlotWhosePlaceIsTakenSwapsInsteadOfSharingIt) {
    PlayerInventory::AddItem(&Flower("melati"), 1);
    PlayerInventory::AddItem(&Flower("mawar"), 1);
    // The filtered panel lists flowers, so its slot 0 shows "melati" and slot 1 shows "mawar",
    // each at the place its record holds.
    Panel_InventoryFiltered& flowers = *panels->OpenPanelInventory_Filtered(&Flower("melati"));
    Frames(1);
    // A slot left standing for place 1 while showing nothing, as a stale view would.
    UIInventory_ItemSlot& stale = *flowers.GetAllItemSlots()[1];
    stale.SetEmpty();
    stale.SetSlotIndex(1);
    // "melati" is dropped on a slot that looks empty while "mawar" still holds place 1. Just
    // writing 1 into "melati" would leave both records there; the swap has to go by the records,
    // giving "melati" 1 and "mawar" 0.
    stale.Object().AddComponent<UIItemDragable>().OnDrop(flowers.GetAllItemSlots()[0]->Object().Self());
    EXPECT_TRUE(IndicesAreDistinct());
    EXPECT_EQ(PlayerInventory::GetItemStatus(&Flower("melati"))->slotIndex, 1);
    EXPECT_EQ(PlayerInventory::GetItemStatus(&Flower("mawar"))->slotIndex, 0);
}

TEST_F(InventoryPanelsTest, ASlotFollowsItsRecordAndEmptiesWhenItRunsOut) {
    const ItemData& melati = Flower("melati");
    PlayerInventory::AddItem(&melati, 3);
    Panel_Inventory& panel = *panels->OpenPanelInventory();
    Frames(1);
    UIInventory_ItemSlot& slot = *panel.GetAllItemSlots()[0];
    // 3 less 1 leaves 2, then less 2 leaves none. No frame passes in between, so the slot must
    // follow the change itself and not a later redraw.
    PlayerInventory::DecreaseItem(&melati, 1);
    EXPECT_EQ(slot.GetCurrentItem()->amount, 2);
    PlayerInventory::DecreaseItem(&melati, 2);
    EXPECT_FALSE(slot.isHaveItem());

    UIItemDragable& handle = *slot.GetComponent<UIItemDragable>();
    // The handle is given something to copy, so the missing image can only come from the slot
    // being empty.
    handle.cloneVisualToDrag = panel.templateItemSlot;
    handle.OnBeginDrag(engine::Vec2{0});
    EXPECT_FALSE(handle.clone) << "an empty slot is not dragged";
}

TEST_F(InventoryPanelsTest, TheFilteredInventoryListsOnlyTheKindAskedForAndSaysWhenThereIsNone) {
    PlayerInventory::AddItem(&Flower("melati"), 1);
    PlayerInventory::AddItem(&Skin("skin_nisan_batu", "LAHAT_NISAN"), 1);
    PlayerInventory::AddItem(&Flower("mawar"), 1);
    PlayerInventory::AddItem(&Skin("skin_pagar_kayu", "LAHAT_GATE"), 2);

    // The item passed in only names the kind: "kenanga" is not owned, yet both owned flowers are
    // listed, in the order they were added and without the skin between them.
    Panel_InventoryFiltered& flowers = *panels->OpenPanelInventory_Filtered(&Flower("kenanga"));
    EXPECT_EQ(Shown(flowers), (std::vector<std::string>{"melati", "mawar"}));
    Panel_InventoryFiltered& fences = *panels->OpenPanelInventory_FilteredSkin(SKIN_TYPE::LAHAT_GATE);
    EXPECT_EQ(Shown(fences), (std::vector<std::string>{"skin_pagar_kayu"}));
    EXPECT_FALSE(fences.emptyNotice->ActiveSelf());
    // No statue is owned, so the list is empty and the notice shows; the fence list above keeps it
    // hidden.
    Panel_InventoryFiltered& statues = *panels->OpenPanelInventory_FilteredSkin(SKIN_TYPE::LAHAT_ACC_STATUE);
    EXPECT_TRUE(Shown(statues).empty());
    EXPECT_TRUE(statues.emptyNotice->ActiveSelf());
    // Null names no kind and lists nothing, rather than everything.
    Panel_InventoryFiltered& none = *panels->OpenPanelInventory_Filtered(nullptr);
    EXPECT_TRUE(Shown(none).empty());

    std::string picked;
    engine::Subscription heard = fences.OnSlotItemClicked.Subscribe(
        [&](const ItemDataStatus& record) { picked = record.itemID + "x" + std::to_string(record.amount); });
    // The fence panel still has its slot after two more lists were opened. The click hands over
    // the record itself, so the amount 2 comes along with the id.
    fences.GetAllItemSlots()[0]->ClickItemSlot();
    EXPECT_EQ(picked, "skin_pagar_kayux2");
}

TEST_F(InventoryPanelsTest, AQuickSlotShowsItsPlaceAndItsKeyPutsThatRecordInTheHand) {
    engine::SceneObject& bar = world.CreateObject("QuickSlots");
    auto& quick = bar.AddComponent<UIInventory_QuickSlot>();
    // Three quick slots stand for the first three of the six places; the slot's position in this
    // list is the place it shows.
    for (int i = 0; i < 3; ++i)
        quick.quickSlot.emplace_back(
            &world.CreateObject("Slot" + std::to_string(i), &bar).AddComponent<UIInventory_ItemSlot>());
    PlayerInventory::AddItem(&Flower("melati"), 1);
    PlayerInventory::AddItem(&Flower("mawar"), 4);
    Frames(1);

    std::vector<std::string> selected;
    engine::Subscription heard =
        PlayerInventory::OnQuickSlotSelected.Subscribe([&](UIInventory_ItemSlot& slot) {
            // An empty slot is recorded as "", which tells "selected with nothing in it" apart
            // from "not selected at all".
            selected.push_back(slot.isHaveItem() ? slot.GetCurrentItem()->itemID : "");
        });
    // Place 1 holds "mawar". Place 2 is empty but is still announced, so the hand can be emptied.
    // 7 lies beyond the three slots and raises nothing, hence two entries and not three.
    quick.SelectSlot(1);
    quick.SelectSlot(2);
    quick.SelectSlot(7);
    EXPECT_EQ(selected, (std::vector<std::string>{"mawar", ""}));

    // The records swap places 0 and 1, and the bar must show it at once, without a frame.
    inventory->SwitchIndexSlot(inventory->playerItem[0], inventory->playerItem[1]);
    EXPECT_EQ(quick.quickSlot[0]->GetCurrentItem()->itemID, "mawar");
    EXPECT_EQ(quick.quickSlot[1]->GetCurrentItem()->itemID, "melati");
}

}  // namespace
