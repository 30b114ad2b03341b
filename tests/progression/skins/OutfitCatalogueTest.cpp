// The shipped outfits and hand models: every outfit is worn whole on the keeper's skeleton and does
// something of its own for carrying or digging, and every item that shows in the hand has a fitted model.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "app/Types.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/ShippedLook.h"
#include "player/ItemInHandAdjusment.h"

namespace {

using namespace TamrokCode;

// The walk starts at the object itself, so the root counts as below itself. A null object gives
// false, which makes a missing bone fail the check that uses this.
bool IsBelow(const engine::SceneObject* object, const engine::SceneObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// Loads the shipped content itself instead of small assets made up for a test, so adding or
// changing an item can fail these tests.
class OutfitCatalogueTest : public testing::Test {
protected:
    OutfitCatalogueTest() {
        app::RegisterAllTypes();
        // The assets are shared by the whole process. Any left by an earlier test would turn up in
        // the folder searches below, so they go before loading and again afterwards.
        engine::Assets::Get().Clear();
        foundationtest::LoadShippedContent({"data", "models", "sounds", "animation", "ui"});
    }
    ~OutfitCatalogueTest() override { engine::Assets::Get().Clear(); }

    engine::World world;
    engine::ContentLoader loader{world, engine::paths::ContentFolder().string()};
};

TEST_F(OutfitCatalogueTest, EveryOutfitIsWornWholeOnTheKeepersSkeletonWithFiguresOfItsOwn) {
    engine::SceneObject& keeper = world.CreateObject("Keeper");
    engine::SceneObject& armature = world.CreateObject("Armature", &keeper);
    auto& bones = armature.AddComponent<engine::animation::Armature>();
    // The skeleton must be set before Build, which makes the bones from it.
    bones.skeleton = engine::AssetRef<engine::animation::Skeleton>(
        engine::Assets::Get().Find<engine::animation::Skeleton>("animation/humanoid"));
    bones.Build();
    engine::SceneObject& body = world.CreateObject("Body", &keeper);

    std::set<std::pair<float, float>> figures;
    int outfits = 0;
    for (const ItemData_Skin* skin : engine::Assets::Get().InFolder<ItemData_Skin>("data/items/")) {
        if (skin->skinType != SKIN_TYPE::PLAYER_CHARACTER) continue;
        ++outfits;
        // The pair has to be unique, not each figure: (1.2, 1.0) and (1.0, 1.0) may both exist,
        // but a second (1.2, 1.0) fails to insert.
        EXPECT_TRUE(figures.insert({skin->variable1, skin->variable2}).second) << skin->itemID;
        EXPECT_GE(skin->variable1, 1.0f) << skin->itemID;
        EXPECT_GE(skin->variable2, 1.0f) << skin->itemID;
        engine::SceneObject& model = CharacterSkinChanger::SpawnRebound(*skin, &body, armature.Self());
        std::vector<engine::render::SkinnedMeshRenderer*> meshes;
        model.GetComponentsInChildren(meshes);
        // Without this check an outfit with no meshes would pass, since the loop over bones would
        // have nothing to test.
        EXPECT_FALSE(meshes.empty()) << skin->itemID;
        for (const engine::render::SkinnedMeshRenderer* mesh : meshes)
            for (const engine::Ref<engine::SceneObject>& bone : mesh->bones)
                EXPECT_TRUE(IsBelow(bone.Get(), armature)) << skin->itemID << ": a bone off the skeleton";
        model.Destroy();
    }
    // An exact count, so it must change with the number of shipped outfits. It also fails if the
    // folder yields none.
    EXPECT_EQ(outfits, 4);
}

TEST_F(OutfitCatalogueTest, EveryItemShownInTheHandHasAFittedModel) {
    for (const ItemData* item : engine::Assets::Get().InFolder<ItemData>("data/items/")) {
        if (!item->isShowModelInHand) continue;
        const engine::SceneObject& made = loader.Template(item->modelInHandObject);
        EXPECT_NE(made.GetComponent<Player::ItemInHandAdjusment>(), nullptr) << item->itemID;
        const auto* mesh = made.GetComponentInChildren<engine::render::MeshRenderer>(true);
        // The pointer is tested first, so an item without a mesh fails here instead of crashing.
        EXPECT_TRUE(mesh && mesh->model) << item->itemID;
    }
}

}  // namespace
