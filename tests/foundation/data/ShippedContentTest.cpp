// The content that ships: the item catalogue loads, and every text it names exists in both languages.

#include <gtest/gtest.h>

#include "app/Types.h"
#include "engine/Engine.h"
#include "engine/core/Paths.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedString.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/feedback/SymbolManager.h"
#include "foundation/data/ItemData.h"

namespace {

// Loads the real content folder for each test and checks what the player would read from it. The
// first test looks up catalogue items and the texts that assets name; the second checks the texts
// of the symbol component and of messages listed by hand. Assets and localization are
// process-wide, so the destructor empties both.
class ShippedContentTest : public testing::Test {
protected:
    ShippedContentTest() {
        // Types come first, since loading content builds objects from their type names.
        app::RegisterAllTypes();
        engine::LoadContent(engine::paths::ContentFolder().string());
    }
    ~ShippedContentTest() override {
        // Whatever stayed here would be visible to later tests in the same process.
        engine::Assets::Get().Clear();
        engine::text::Localization::Get().Reset();
    }
};

TEST_F(ShippedContentTest, TheFlowersAndThePurseAreInTheCatalogueWithTheirNamesInBothLanguages) {
    for (const char* id : {"melati", "mawar", "kenanga", "kamboja", "kantong_koin"}) {
        const TamrokCode::ItemData* item = TamrokCode::ItemClass::GetItemByID(id);
        // The lines below dereference the item, so a missing one has to end the test.
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->GetName().empty()) << id;
        // Currency items count 1 extra: a purse priced at 0 passes with 0 + 1, while a flower
        // priced at 0 fails.
        EXPECT_GT(
            item->sellingPrice.amount + (dynamic_cast<const TamrokCode::ItemData_Currency*>(item) ? 1 : 0), 0)
            << id;
    }
    EXPECT_TRUE(engine::text::FindMissingStrings(engine::text::StringsUsedByAssets()).empty());
    // A failed lookup shows the fallback, which is the English text.
    for (const engine::text::LocalizedString& used : engine::text::StringsUsedByAssets()) {
        const std::string* english = engine::text::Localization::Get().Find("en", used.table, used.key);
        // A missing English text is already reported by the check above, and an empty fallback has
        // nothing to compare.
        if (!english || used.fallback.empty()) continue;
        EXPECT_EQ(used.fallback, *english) << used.table << "/" << used.key;
    }
    ASSERT_TRUE(engine::text::Localization::Get().Select("en"));
    EXPECT_EQ(TamrokCode::ItemClass::GetItemByID("kamboja")->GetName(), "Frangipani");
}

TEST_F(ShippedContentTest, TheTextsTheFoundationShowsExistInBothLanguages) {
    engine::World world;
    engine::SceneObject& symbols = world.CreateObject("Symbols");
    symbols.AddComponent<TamrokCode::SymbolManager>();
    std::vector<engine::text::LocalizedString> used = engine::text::StringsUsedBy(symbols);
    // These keys are not taken from the component's fields, so a new message has to be added here
    // by hand.
    for (const char* key : {"Not Enough Money!", "Inventory Full!", "Item Not Enough"})
        used.push_back({"UI", key});
    EXPECT_EQ(engine::text::FindMissingStrings(used), std::vector<engine::text::MissingString>{});
}

}  // namespace
