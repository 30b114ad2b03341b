// The shipped catalogue of cemetery skins: as many of each kind as the game promises, every one drawn
// by a model when it is worn, dearer ones worth more, and every one above the plainest on sale.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Types.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/ShopData.h"
#include "foundation/ui/ShippedLook.h"

namespace {

using namespace TamrokCode;

// Gathers the loaded skins by kind before each test, and the tests then check the lists as a
// whole. Player characters are left out, so the demands on count, worth and sale don't apply to
// them.
class SkinCatalogueTest : public testing::Test {
protected:
    SkinCatalogueTest() {
        app::RegisterAllTypes();
        engine::Assets::Get().Clear();
        foundationtest::LoadShippedContent({"data", "models", "sounds", "animation", "ui"});
        for (const ItemData_Skin* skin : engine::Assets::Get().InFolder<ItemData_Skin>("data/items/"))
            if (skin->skinType != SKIN_TYPE::PLAYER_CHARACTER) skins[skin->skinType].push_back(skin);
    }
    ~SkinCatalogueTest() override { engine::Assets::Get().Clear(); }

    /// Whether the template builds and something in it draws a model.
    bool Draws(engine::ContentLoader& loader, const std::string& name) {
        // Building the template shows that the name resolves. A renderer without a model doesn't
        // count as drawing, so both the plain and the skinned kind are checked for one.
        const engine::SceneObject& made = loader.Template(name);
        const auto* mesh = made.GetComponentInChildren<engine::render::MeshRenderer>(true);
        const auto* figure = made.GetComponentInChildren<engine::render::SkinnedMeshRenderer>(true);
        return (mesh && mesh->model) || (figure && figure->model);
    }

    // The pointers lead into the asset store and are good until the destructor clears it, so they
    // must not outlive the fixture.
    std::map<SKIN_TYPE, std::vector<const ItemData_Skin*>> skins;
};

TEST_F(SkinCatalogueTest, EveryKindHasItsCountAndEverySkinIsDrawnWhenWorn) {
    // These are lower bounds: more skins of a kind pass, fewer fail.
    const std::map<SKIN_TYPE, size_t> promised = {
        {SKIN_TYPE::LAHAT_BASE, 4},      {SKIN_TYPE::LAHAT_NISAN, 4},      {SKIN_TYPE::LAHAT_GATE, 3},
        {SKIN_TYPE::LAHAT_ACC_BUSH, 3},  {SKIN_TYPE::LAHAT_ACC_STATUE, 3}, {SKIN_TYPE::LOKET, 3},
        {SKIN_TYPE::GERBANG_KUBURAN, 3}, {SKIN_TYPE::TOKO_BUNGA, 3},       {SKIN_TYPE::PALL_BASE, 3},
        {SKIN_TYPE::PALL_PERSON, 3}};
    engine::World world;
    engine::ContentLoader loader(world, engine::paths::ContentFolder().string());
    for (const auto& [type, count] : promised) {
        // A kind with no skins at all gets an empty list from the map's operator[], so it fails
        // here on its count and the inner loop is skipped.
        EXPECT_GE(skins[type].size(), count) << static_cast<int>(type);
        for (const ItemData_Skin* skin : skins[type]) {
            EXPECT_TRUE(Draws(loader, skin->skinModel)) << skin->itemID;
            // A crew skin brings a coffin template of its own, which has to draw as well. For
            // other skins the cast gives null and the check is passed over.
            if (auto* crew = dynamic_cast<const ItemData_Skin_PallPerson*>(skin)) {
                EXPECT_TRUE(Draws(loader, crew->templateCoffin)) << skin->itemID;
            }
        }
    }
}

TEST_F(SkinCatalogueTest, WithinAKindARarerSkinIsWorthMoreAndNoTwoAreWorthTheSame) {
    for (auto& [type, ofType] : skins) {
        // Once sorted by worth, comparing neighbours is enough for the whole list. Worths of 10,
        // 20 and 20 would fail on the last pair, and a rarity that drops as the worth rises fails
        // too. Equal rarities are allowed.
        std::sort(ofType.begin(), ofType.end(),
                  [](const ItemData_Skin* a, const ItemData_Skin* b) { return a->variable1 < b->variable1; });
        for (size_t i = 1; i < ofType.size(); ++i) {
            EXPECT_LT(ofType[i - 1]->variable1, ofType[i]->variable1) << ofType[i]->itemID;
            EXPECT_LE(ofType[i - 1]->rarity, ofType[i]->rarity) << ofType[i]->itemID;
        }
    }
}

TEST_F(SkinCatalogueTest, EverySkinAboveThePlainestIsOnSale) {
    std::set<std::string> sold;
    // Collects the item ids from all shops into one set, so being sold in a single shop is enough.
    // Empty entries and entries without an item are skipped.
    for (const ShopData* shop : engine::Assets::Get().InFolder<ShopData>("data/shops/"))
        for (const auto& entry : shop->shopItems)
            if (entry && entry->itemToBuy) sold.insert(entry->itemToBuy->itemID);
    // Skins of rarity RARE_0 are exempt and may be missing from the shops without a failure.
    for (const auto& [type, ofType] : skins)
        for (const ItemData_Skin* skin : ofType)
            if (skin->rarity != ITEM_RARITY::RARE_0) {
                EXPECT_TRUE(sold.contains(skin->itemID)) << skin->itemID;
            }
}

}  // namespace
