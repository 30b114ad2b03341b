// The keeper's wardrobe: character skins kept apart from the bag, a load that replaces what is owned
// and puts the saved outfit on, wearing an outfit on his own skeleton, and the change-skin panel that
// puts on the outfit tried last only when it closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Preferences.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentFolder.h"
#include "engine/ui/UiSlider.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/character/EyeLidSetter.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/ShippedLook.h"
#include "foundation/ui/UIEquippedInfo.h"
#include "player/Player_Skin.h"
#include "progression/PreferenceStore.h"
#include "progression/inventory/UIInventory_ItemSlot.h"
#include "progression/skins/Panel_ChangeSkin.h"
#include "progression/skins/SkinInventoryManager.h"

namespace {

using engine::SceneObject;
using namespace TamrokCode;
using Player::Player_Skin;
using Player::PlayerManager;

/// A keeper on a two-bone skeleton in his everyday clothes, the bag with one slot already taken, the
/// wardrobe with its stage, and the panel manager with the change-skin panel's template.
class WardrobeTest : public foundationtest::FoundationTest {
protected:
    WardrobeTest() {
        foundationtest::LoadShippedContent({"ui"});
        // Added before the model and the armatures that name it. Hips is bone 0 and Spine bone 1,
        // which is why tests look at bones[1] to find the spine.
        engine::Assets::Get().Add("animation/figure", engine::Json::parse(R"({"bones": [
            {"name": "Hips"}, {"name": "Spine", "parent": "Hips", "position": [0, 0.3, 0]}]})"),
                                  "Skeleton");
        engine::Assets::Get().Add("models/body",
                                  engine::Json::parse(R"({"skeleton": "animation/figure", "shapes": [
            {"kind": "box", "bone": "Spine", "position": [0, 0.4, 0], "size": [0.2, 0.2, 0.2], "color": "#FFFFFF"}]})"),
                                  "SkinnedModel");
        // Each outfit comes with a skeleton of its own, to which its mesh is bound. Only so can a
        // test tell whether wearing it moved the mesh over to the keeper's bones. The folder and
        // name must match the skinModel that Outfit writes.
        for (const char* name : {"everyday", "digger", "parade"})
            folder.Write(std::string("templates/skins/") + name + ".json",
                         std::string(R"({"name": ")") + name + R"(", "children": [
                {"name": "Rig", "components": {"Armature": {"skeleton": "animation/figure"}}},
                {"name": "Mesh", "components": {"SkinnedMeshRenderer": {"model": "models/body", "rootBone": "Rig"}}}]})");
        everyday = &Outfit("everyday");
        digger = &Outfit("digger");
        parade = &Outfit("parade");
        flower = &Flower("melati");

        bag = &world.CreateObject("Bag").AddComponent<InventoryManager>();
        // One slot, and the flower takes it, so the bag is full from the start. A character skin
        // that needed a slot would be turned away.
        bag->totalSlotAmount = 1;
        bag->AddItem(*flower, 1);

        SceneObject& keeper = world.CreateObject("Keeper");
        keeperArmature = &Armature("Armature", keeper);
        SceneObject& body = world.CreateObject("Body", &keeper);
        hub = &keeper.AddComponent<PlayerManager>();
        keeper.AddComponent<engine::animation::Animator>();
        lids = &keeper.AddComponent<EyeLidSetter>();
        worn = &keeper.AddComponent<Player_Skin>();
        worn->skinParent = body.Self();
        worn->playerArmatureRoot = keeperArmature->Self();
        // An empty object stands in for the clothes he has on, so the first change of outfit has a
        // model to replace.
        worn->currentSkin = world.CreateObject("Everyday", &body).Self();
        worn->currentSkinData = engine::AssetRef<ItemData_Skin>(everyday);

        SceneObject& wardrobeObject = world.CreateObject("Wardrobe");
        // The stage has a figure and an armature apart from the keeper's, so an outfit can be
        // tried on there while he keeps his own on.
        SceneObject& stage = world.CreateObject("Stage", &wardrobeObject);
        SceneObject& figure = world.CreateObject("Figure", &stage);
        wardrobe = &wardrobeObject.AddComponent<SkinInventoryManager>();
        wardrobe->previewParent = stage.Self();
        wardrobe->previewModelParent = world.CreateObject("Skin", &figure).Self();
        wardrobe->previewArmatureRoot = Armature("Armature", figure).Self();
        // The clothes a load adds when the saved list lacks them, and what he wears when the saved
        // outfit is not his.
        wardrobe->defaultSkin = engine::AssetRef<ItemData_Skin>(everyday);
        faceCamera = &world.CreateObject("FaceCamera");
        // Off at first, so that a test can see the panel switch it on and off again.
        faceCamera->SetActive(false);
        hub->cameraFokusFace = faceCamera->Self();

        panels = &world.CreateObject("Panels").AddComponent<PanelsManager>();
        panels->panelEquipSkin = engine::Ref<Panel_ChangeSkin>(&PanelTemplate());
        // By now all the references above are set; one frame passes before the body of any test
        // runs.
        Frames(1);
    }

    // One name serves as the asset's name, the item's id and the template's: "digger" becomes
    // data/items/digger and wears skins/digger.
    const ItemData_Skin& Outfit(const std::string& name) {
        return Asset<ItemData_Skin>("data/items/" + name,
                                    R"({"type": "ItemData_Skin", "itemID": ")" + name +
                                        R"(", "skinType": "PLAYER_CHARACTER", "skinModel": "skins/)" + name +
                                        R"("})");
    }

    // Called for the keeper and again for the stage, so each has bones of its own from the same
    // skeleton. The skeleton has to be set before Build makes them.
    SceneObject& Armature(const std::string& name, SceneObject& parent) {
        SceneObject& armature = world.CreateObject(name, &parent);
        auto& bones = armature.AddComponent<engine::animation::Armature>();
        bones.skeleton = engine::AssetRef<engine::animation::Skeleton>(
            engine::Assets::Get().Find<engine::animation::Skeleton>("animation/figure"));
        bones.Build();
        return armature;
    }

    /// The panel's template: slots with a worn marker, and the two eyelid sliders.
    Panel_ChangeSkin& PanelTemplate() {
        SceneObject& shapes = world.CreateObject("Templates");
        shapes.SetActive(false);
        SceneObject& object = world.CreateObject("ChangeSkin", &shapes);
        auto& panel = object.AddComponent<Panel_ChangeSkin>();
        SceneObject& slot = world.CreateObject("Slot", &object);
        slot.AddComponent<UIInventory_ItemSlot>();
        // The marker is a child object of the slot, and its ActiveSelf is what Marked reads later.
        slot.AddComponent<UIEquippedInfo>().equipPanel = world.CreateObject("Worn", &slot).Self();
        // The slot is a pattern for the panel's own slots, so it is switched off in itself as well
        // as through its parent.
        slot.SetActive(false);
        panel.templateItemSlot = engine::Ref<UIInventory_ItemSlot>(slot.GetComponent<UIInventory_ItemSlot>());
        panel.parentItemButton = world.CreateObject("Grid", &object).Self();
        auto slider = [&](const char* name) {
            return engine::Ref<engine::ui::UiSlider>(
                &world.CreateObject(name, &object).AddComponent<engine::ui::UiSlider>());
        };
        panel.upperEyelidSlider = slider("Upper");
        panel.underEyelidSlider = slider("Lower");
        return panel;
    }

    // Asks the player manager instead of reading Player_Skin's field, so the tests see what other
    // code sees.
    const ItemData_Skin* Worn() const { return hub->GetCurrentSkin(); }
    // Keeps the order of the records, so comparisons against it also pin down where a load puts
    // the everyday clothes.
    std::vector<std::string> Owned() const {
        std::vector<std::string> ids;
        for (const ItemDataStatus& record : wardrobe->playerItem) ids.push_back(record.itemID);
        return ids;
    }
    // An amount of 0 makes the kind of empty record that a load has to leave out.
    static ItemDataStatus Saved(const std::string& id, int amount = 1) {
        ItemDataStatus record;
        record.itemID = id;
        record.amount = amount;
        return record;
    }
    /// The slot of `panel` showing `id`.
    static UIInventory_ItemSlot& SlotOf(const Panel_ChangeSkin& panel, const std::string& id) {
        // Slots that show nothing are passed over before the id is read. A missing item throws,
        // which fails the test at once instead of handing back a bad reference.
        for (const engine::Ref<UIInventory_ItemSlot>& slot : panel.GetAllItemSlots())
            if (slot->GetCurrentItem() && slot->GetCurrentItem()->itemID == id) return *slot;
        throw std::runtime_error("no slot shows " + id);
    }
    // Lists the marked items in slot order. It relies on a marked slot showing an item, since the
    // id is read without a check.
    static std::vector<std::string> Marked(const Panel_ChangeSkin& panel) {
        std::vector<std::string> ids;
        for (const engine::Ref<UIInventory_ItemSlot>& slot : panel.GetAllItemSlots())
            if (slot->GetComponent<UIEquippedInfo>()->equipPanel->ActiveSelf())
                ids.push_back(slot->GetCurrentItem()->itemID);
        return ids;
    }

    // Declared first because the loader and the preferences take their paths from it, and members
    // are built in this order. They are destroyed in reverse, so the folder outlasts both.
    scenetest::ContentFolder folder;
    engine::ContentLoader content{world, folder.Root()};
    engine::Preferences prefs{folder.Root() + "/prefs.json"};
    // Kept as a member so that it lasts as long as the test. It is declared after the preferences
    // it refers to, and so goes before them.
    PreferenceInstallation installedPrefs = PreferenceStore::Install(prefs);
    const ItemData_Skin* everyday = nullptr;
    const ItemData_Skin* digger = nullptr;
    const ItemData_Skin* parade = nullptr;
    const ItemData* flower = nullptr;
    InventoryManager* bag = nullptr;
    SceneObject* keeperArmature = nullptr;
    PlayerManager* hub = nullptr;
    EyeLidSetter* lids = nullptr;
    Player_Skin* worn = nullptr;
    SkinInventoryManager* wardrobe = nullptr;
    SceneObject* faceCamera = nullptr;
    PanelsManager* panels = nullptr;
};

TEST_F(WardrobeTest, ACharacterSkinGoesToTheWardrobeOnceWhateverTheCountAndNeedsNoSlot) {
    int added = 0;
    int stacked = 0;
    engine::Subscriptions heard;
    heard += PlayerInventory::OnNewItemAdded.Subscribe([&](const ItemData&) { ++added; });
    heard += PlayerInventory::OnItemAdded.Subscribe([&](const ItemData&) { ++stacked; });
    // The two checks on room below mean something only if the bag really is full.
    ASSERT_TRUE(PlayerInventory::IsInventoryFull());
    // The skin alone fits because it needs no slot. Adding a flower of another kind to the list
    // makes it fail, since that one does.
    EXPECT_TRUE(PlayerInventory::HasRoomFor({digger}));
    EXPECT_FALSE(PlayerInventory::HasRoomFor({digger, &Flower("mawar")}));

    // A grant of five counts as one, and the grant after it brings the amount to 2. The first is
    // announced as a new item and the second as an addition to one already owned, so each counter
    // ends at 1.
    EXPECT_TRUE(PlayerInventory::AddItem(digger, 5));
    EXPECT_TRUE(PlayerInventory::AddItem(digger, 1));

    ASSERT_EQ(Owned(), std::vector<std::string>{"digger"});
    EXPECT_EQ(wardrobe->GetStatus(digger)->amount, 2) << "one per grant, whatever the count";
    EXPECT_EQ(added, 1);
    EXPECT_EQ(stacked, 1);
    ASSERT_EQ(bag->playerItem.size(), 1u) << "the bag keeps its one slot for the flower";
    EXPECT_EQ(PlayerInventory::GetItemStatus(digger), nullptr);
}

TEST_F(WardrobeTest, ALoadReplacesTheOwnedSkinsKeepsTheEverydayClothesAndWearsTheSavedOutfit) {
    // Six records leave two: the second digger is a repeat, "gone" names no item, melati is a
    // flower and the first parade is empty. That empty record must not make the good one after it
    // count as a repeat. The everyday clothes are missing from the list, so they are added at the
    // end.
    wardrobe->ApplyLoaded({Saved("digger"), Saved("digger"), Saved("gone"), Saved("melati"),
                           Saved("parade", 0), Saved("parade")},
                          "parade", 0.4f, 0.6f);
    Frames(1);
    EXPECT_EQ(Owned(), (std::vector<std::string>{"digger", "parade", "everyday"}))
        << "unknown items, other kinds, repeats and empty records are left out";
    EXPECT_EQ(Worn(), parade);
    EXPECT_EQ(wardrobe->EquippedID(), "parade");
    EXPECT_FLOAT_EQ(lids->upperEyelid, 0.4f);
    EXPECT_FLOAT_EQ(lids->lowerEyelid, 0.6f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("upper_eyelid"), 0.4f) << "the loaded lids are kept again";
    EXPECT_FLOAT_EQ(prefs.GetFloat("lower_eyelid"), 0.6f);

    // A second load is what a fresh load of its document gives; a saved outfit not owned is not worn.
    wardrobe->ApplyLoaded({Saved("digger")}, "parade", 0.7f, 0.7f);
    Frames(1);
    EXPECT_EQ(Owned(), (std::vector<std::string>{"digger", "everyday"}));
    EXPECT_EQ(Worn(), everyday);
    EXPECT_EQ(wardrobe->EquippedID(), "everyday");
}

TEST_F(WardrobeTest, AnOutfitIsWornOnTheKeepersOwnSkeletonAndOtherSkinsAreRefused) {
    worn->EquipSkin(digger);
    // The frame lets the replaced model go, so that the body is left with a single child.
    Frames(1);
    SceneObject& body = *worn->skinParent;
    ASSERT_EQ(body.Children().size(), 1u) << "the old model is gone";
    EXPECT_EQ(body.Children().front()->Name(), "digger");
    auto& mesh = *body.GetComponentInChildren<engine::render::SkinnedMeshRenderer>();
    // The template bound its mesh to its own Rig. Both the root and the spine must now be the
    // keeper's, or the outfit would not follow his movements.
    EXPECT_EQ(mesh.rootBone.Get(), keeperArmature);
    EXPECT_EQ(mesh.bones[1].Get(), world.Find("Keeper/Armature/Hips/Spine"));

    // This skin names a model that exists, so it can be refused only for its type and not because
    // nothing could be made from it.
    const auto& graveBase = Asset<ItemData_Skin>(
        "data/items/base",
        R"({"type": "ItemData_Skin", "itemID": "base", "skinType": "LAHAT_BASE", "skinModel": "skins/parade"})");
    worn->EquipSkin(&graveBase);
    // Null is ignored in the same way: it does not undress him.
    worn->EquipSkin(nullptr);
    Frames(1);
    EXPECT_EQ(Worn(), digger);
    EXPECT_EQ(body.Children().front()->Name(), "digger");
}

TEST_F(WardrobeTest, AnOutfitPutOnWhileHisBodyIsHiddenKeepsItsMeshes) {
    // The first-person view and a camera pressed close hide the body; the outfit must be there when it
    // shows again, and a mesh switched off in the outfit itself still goes.
    folder.Write("templates/skins/capped.json", R"({"name": "capped", "children": [
        {"name": "Rig", "components": {"Armature": {"skeleton": "animation/figure"}}},
        {"name": "Mesh", "components": {"SkinnedMeshRenderer": {"model": "models/body", "rootBone": "Rig"}}},
        {"name": "Spare", "active": false,
         "components": {"SkinnedMeshRenderer": {"model": "models/body", "rootBone": "Rig"}}}]})");
    const auto& capped = Asset<ItemData_Skin>(
        "data/items/capped",
        R"({"type": "ItemData_Skin", "itemID": "capped", "skinType": "PLAYER_CHARACTER", "skinModel": "skins/capped"})");
    SceneObject& body = *worn->skinParent;
    // With the body off, nothing below it is active in the hierarchy. Mesh is off only through its
    // parent while Spare is off in itself, and the change of outfit has to tell the two apart.
    body.SetActive(false);
    worn->EquipSkin(&capped);
    Frames(1);
    body.SetActive(true);
    Frames(1);

    ASSERT_EQ(body.Children().size(), 1u);
    SceneObject& model = *body.Children().front();
    // Rig, Mesh and Spare make three children in the template. Rig is no longer needed once the
    // mesh follows the keeper's bones, and Spare was switched off by the outfit, so Mesh alone
    // remains.
    ASSERT_EQ(model.Children().size(), 1u) << "the model's own skeleton and the switched-off mesh go";
    EXPECT_EQ(model.Children().front()->Name(), "Mesh");
    auto* mesh = model.GetComponentInChildren<engine::render::SkinnedMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->bones[1].Get(), world.Find("Keeper/Armature/Hips/Spine"));
}

TEST_F(WardrobeTest, AnOutfitWhoseModelCannotBeMadeLeavesHimDressedAndTheLoadWhole) {
    // No template called skins/missing is ever written, so making this model has to fail.
    const auto& torn = Asset<ItemData_Skin>(
        "data/items/torn",
        R"({"type": "ItemData_Skin", "itemID": "torn", "skinType": "PLAYER_CHARACTER", "skinModel": "skins/missing"})");
    int changed = 0;
    // Subscribed before the load, so that its announcement is counted.
    engine::Subscription heard = PlayerInventory::OnAnyItemOwnChanged.Subscribe([&] { ++changed; });

    // Owning and wearing are kept apart: the outfit stays in the wardrobe although it cannot be
    // put on, and he keeps the clothes he had.
    wardrobe->ApplyLoaded({Saved("digger"), Saved("torn")}, "torn", 0.5f, 0.5f);
    Frames(1);
    EXPECT_EQ(Owned(), (std::vector<std::string>{"digger", "torn", "everyday"}));
    EXPECT_EQ(Worn(), everyday);
    EXPECT_EQ(worn->skinParent->Children().size(), 1u);
    EXPECT_EQ(changed, 1) << "the load is still announced";

    // Starting the preview places what he wears on the stage. The failed change after it must
    // leave that model standing instead of an empty stage.
    wardrobe->ActivatePreview();
    wardrobe->ChangeSkinToPreview(&torn);
    Frames(1);
    ASSERT_EQ(wardrobe->previewModelParent->Children().size(), 1u) << "the stage keeps what stood there";
    EXPECT_EQ(wardrobe->previewModelParent->Children().front()->Name(), "everyday");
}

TEST_F(WardrobeTest, TheWardrobePutsOnTheLastOutfitTriedOnlyWhenItCloses) {
    // The panel needs all three in the wardrobe, so that there is a slot to click for each.
    for (const ItemData_Skin* skin : {everyday, digger, parade}) wardrobe->AddItem(*skin, 1);
    worn->SetEyelid(0.5f, 0.8f);
    // Opened in the middle of a blink.
    lids->SetEyelidValue(0.1f, 0.16f);

    Panel_ChangeSkin* panel = panels->OpenPanelEquipSkin();
    Frames(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(faceCamera->ActiveSelf());
    EXPECT_TRUE(wardrobe->previewParent->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->upperEyelidSlider->Value(), 0.5f) << "his lids as set, not as the blink has them";
    EXPECT_FLOAT_EQ(panel->underEyelidSlider->Value(), 0.8f);
    EXPECT_EQ(Marked(*panel), std::vector<std::string>{"everyday"});
    // No slot has been clicked, so closing has no outfit to put on.
    panel->ClosePanel();
    Frames(1);
    EXPECT_EQ(Worn(), everyday) << "closing without a try leaves him as he was";

    // The panel closed above is not used again; the pointer takes the newly opened one.
    panel = panels->OpenPanelEquipSkin();
    Frames(1);
    // Two outfits are tried in a row, so the marker, the stage and the id to be saved must all
    // move on from the first to the second.
    SlotOf(*panel, "digger").ClickItemSlot();
    SlotOf(*panel, "parade").ClickItemSlot();
    Frames(1);
    EXPECT_EQ(Worn(), everyday) << "nothing is worn while the panel is open";
    EXPECT_EQ(Marked(*panel), std::vector<std::string>{"parade"});
    // The saved id runs ahead of what he wears: it is already "parade" while he still has his
    // everyday clothes on, so a game saved with the panel open keeps the new choice.
    EXPECT_EQ(wardrobe->EquippedID(), "parade") << "the outfit tried last is the one saved";
    ASSERT_EQ(wardrobe->previewModelParent->Children().size(), 1u);
    EXPECT_EQ(wardrobe->previewModelParent->Children().front()->Name(), "parade");

    // The slider is moved without telling its listeners, so the next line makes the call that
    // applies the value.
    panel->upperEyelidSlider->SetValueWithoutNotify(0.3f);
    panel->SetPlayerEyelid();
    EXPECT_FLOAT_EQ(worn->GetCurrentUpperEyelid(), 0.3f);
    // A second Preferences is read from the same file, because asking `prefs` itself would show
    // only what is in memory.
    EXPECT_FLOAT_EQ(engine::Preferences(prefs.File()).GetFloat("upper_eyelid"), 0.3f) << "kept on disk";

    panel->ClosePanel();
    Frames(1);
    // Closing does the rest together: the outfit tried last goes on him, and the stage and the
    // face camera are switched off.
    EXPECT_EQ(Worn(), parade);
    EXPECT_FALSE(wardrobe->previewParent->ActiveSelf());
    EXPECT_FALSE(faceCamera->ActiveSelf());
}

}  // namespace
