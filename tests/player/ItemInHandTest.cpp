// The item in the keeper's hand: picked in a quick slot, taken up when more of a kind comes in while
// the hand is empty, shown with its fitted hand model, and let go only when its own stack runs out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Content.h"
#include "engine/scene/ContentFolder.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/ItemInHandAdjusment.h"
#include "player/Player_ItemHandler.h"
#include "progression/inventory/UIInventory_ItemSlot.h"

namespace {

using engine::SceneObject;
using namespace TamrokCode;
using namespace TamrokCode::Player;

// Runs the inventory, a quick slot and the hand together and checks which item is held and which
// model hangs on the keeper. Selecting a slot or adding to an owned stack can fill the hand, while
// losing the held stack or loading a bag without it empties the hand. The rose has a hand model
// from a template written to a temporary content folder, and the jasmine serves as the item
// without one. The fixture counts hold changes, so selections that should do nothing can be told
// apart from repeated ones.
class ItemInHandTest : public foundationtest::FoundationTest {
protected:
    ItemInHandTest() {
        // The path under templates, without its extension, is the name the rose's
        // modelInHandObject refers to. The offset and scale are unusual values, so a model left at
        // its defaults would fail the checks.
        folder.Write("templates/hand/rose.json", R"({"name": "RoseInHand",
            "components": {"ItemInHandAdjusment": {"positionAdjust": [0, -0.05, 0.03], "rotationAdjust": [40, 0, 0], "universalScale": 1.5}}})");
        rose = &Asset("data/items/rose",
                      R"({"type": "ItemData_Bunga", "itemID": "rose", "isShowModelInHand": true,
                                             "modelInHandObject": "hand/rose"})");
        jasmine = &Flower("jasmine");
        bag = &world.CreateObject("Bag").AddComponent<InventoryManager>();
        SceneObject& keeper = world.CreateObject("Keeper");
        hub = &keeper.AddComponent<PlayerManager>();
        hand = &keeper.AddComponent<Player_ItemHandler>();
        hand->parentSideOneHand = world.CreateObject("RightHand", &keeper).Self();
        hand->parentAboveTwoHand = world.CreateObject("OverHead", &keeper).Self();
        slot = &world.CreateObject("QuickSlot").AddComponent<UIInventory_ItemSlot>();
        heard = hand->OnItemHoldChanged.Subscribe([this](const ItemDataStatus*) { ++changes; });
        Frames(1);
    }

    // Goes through the slot as the game's selection does. A null item gives the slot a null
    // status, which empties the hand; any other item should already be in the bag, since the slot
    // shows the inventory's record of it.
    void Select(const ItemData* item) {
        slot->SetInitializeSlot(item ? PlayerInventory::GetItemStatus(item) : nullptr);
        PlayerInventory::QuickSlotItemSelected(*slot);
    }
    std::string Held() const {
        const ItemData* item = hand->GetCurrentItemInHandData();
        return item ? item->itemID : "";
    }

    // Declared before the loader, which takes the folder's root when it is constructed.
    scenetest::ContentFolder folder;
    engine::ContentLoader content{world, folder.Root()};
    const ItemData* rose = nullptr;
    const ItemData* jasmine = nullptr;
    InventoryManager* bag = nullptr;
    PlayerManager* hub = nullptr;
    Player_ItemHandler* hand = nullptr;
    UIInventory_ItemSlot* slot = nullptr;
    engine::Subscription heard;
    int changes = 0;
};

TEST_F(ItemInHandTest, AQuickSlotPutsItsItemInTheHandWithItsFittedModel) {
    bag->AddItem(*rose, 2);
    bag->AddItem(*jasmine, 1);

    Select(rose);
    EXPECT_EQ(Held(), "rose");
    ASSERT_NE(hand->GetItemModel(), nullptr);
    SceneObject& model = hand->GetItemModel()->Object();
    EXPECT_EQ(model.Parent(), hand->parentSideOneHand.Get());
    EXPECT_FLOAT_EQ(model.LocalPosition().z, 0.03f);
    EXPECT_FLOAT_EQ(model.LocalScale().x, 1.5f);
    EXPECT_EQ(hand->GetCurrentItemInHand()->amount, 2) << "the inventory's own record";

    Select(rose);
    // A count of 1 also shows that the two first-time additions above left the hand empty.
    EXPECT_EQ(changes, 1) << "the held slot again changes nothing";

    Select(jasmine);
    // A frame passes before the children are counted, so that the rose's model has time to go.
    Frames(1);
    EXPECT_EQ(Held(), "jasmine");
    EXPECT_EQ(hand->GetItemModel(), nullptr) << "an item without a hand model is held unseen";
    EXPECT_EQ(hand->parentSideOneHand->Children().size(), 0u) << "the rose's model is gone";

    hub->isControlledByScript = true;
    Select(rose);
    EXPECT_EQ(Held(), "jasmine") << "no picking during a scripted action";
    hub->isControlledByScript = false;

    Select(nullptr);
    EXPECT_EQ(Held(), "");
    // Rose, jasmine and empty make three; the repeated and the refused selection add nothing.
    EXPECT_EQ(changes, 3);
}

TEST_F(ItemInHandTest, MoreOfAKindFillsAnEmptyHandAndOnlyItsOwnStackRunningOutEmptiesIt) {
    bag->AddItem(*rose, 1);
    bag->AddItem(*jasmine, 1);
    // The first jasmine did not enter the hand; this one raises an owned stack from 1 to 2 and
    // does.
    bag->AddItem(*jasmine, 1);
    EXPECT_EQ(Held(), "jasmine") << "more of an owned kind comes into the empty hand";
    bag->AddItem(*rose, 1);
    EXPECT_EQ(Held(), "jasmine") << "a full hand keeps what it holds";

    // Takes both roses, so that stack reaches zero while jasmine is held.
    bag->DecreaseItem(*rose, 2);
    EXPECT_EQ(Held(), "jasmine") << "another stack running out leaves the hand as it is";
    bag->DecreaseItem(*jasmine, 2);
    EXPECT_EQ(Held(), "");
}

TEST_F(ItemInHandTest, ALoadedBagWithoutTheHeldKindEmptiesTheHand) {
    bag->AddItem(*rose, 1);
    Select(rose);
    ASSERT_NE(hand->GetItemModel(), nullptr);
    // Holds just an ID and an amount, and names a different kind from the one in the hand.
    ItemDataStatus saved;
    saved.itemID = "jasmine";
    saved.amount = 1;
    bag->ApplyLoadedInventory({saved});
    Frames(1);
    EXPECT_EQ(Held(), "");
    EXPECT_EQ(hand->parentSideOneHand->Children().size(), 0u) << "no rose left in the hand";
}

TEST_F(ItemInHandTest, AHandModelThatCannotBeMadeStillLetsTheItemInAndIntoTheHand) {
    // No template of this name is written to the folder, so making the model must fail without
    // undoing the addition or the hold.
    const ItemData& thorn = Asset("data/items/thorn", R"({"type": "ItemData_Bunga", "itemID": "thorn",
        "isShowModelInHand": true, "modelInHandObject": "hand/missing"})");
    int changed = 0;
    engine::Subscription heardChange = PlayerInventory::OnAnyItemOwnChanged.Subscribe([&] { ++changed; });
    bag->AddItem(thorn, 1);
    EXPECT_TRUE(bag->AddItem(thorn, 1)) << "more of a kind comes into the empty hand while it is added";
    EXPECT_EQ(PlayerInventory::GetItemAmount(&thorn), 2);
    // One notification for each addition, even though the second one also ran into the missing
    // model.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Held(), "thorn");
    EXPECT_EQ(hand->GetItemModel(), nullptr);
}

}  // namespace
