// The content definitions: drawing a deceased customer, the name pool's authoring aid, driver lines, and
// the lists that must not be empty.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/Content.h"
#include "engine/text/Localization.h"
#include "foundation/FoundationFixture.h"
#include "foundation/data/Data_JenazahCustomer.h"

namespace {

using namespace TamrokCode;

// Loads small JSON assets written in the tests and draws customers from them with seeded random
// numbers. Customer() builds the whole chain a draw walks through: names, a cause with its age
// range and driver line, and an identity with its family. Other tests load single assets to check
// the name pool's parsing and the refusal of incomplete definitions at load.
class ContentDefinitionsTest : public foundationtest::FoundationTest {
protected:
    /// A customer of the identity "data/deceased/artist" with one cause aged `young` to `old`.
    const Data_JenazahCustomer& Customer(int young, int old) {
        // The cause and the driver line hold only keys, so their words come from this table, and
        // "en" must be selected for them to resolve.
        engine::text::Localization::Get().SetTable("en", "UI",
                                                   {{"heart", "a weak heart"}, {"line", "It was "}});
        engine::text::Localization::Get().Select("en");
        // Each asset is loaded before the one that names it: the line before the cause, the family
        // before the identity, and the customer last.
        Asset<DataJenazah_BankName>("data/deceased/names",
                                    R"({"type": "DataJenazah_BankName", "names": ["Budi", "Sari"]})");
        Asset<DataJenazah_DriverDialogDeathCause>("data/deceased/line",
                                                  R"({"type": "DataJenazah_DriverDialogDeathCause",
            "dialog": {"key": "line"}, "endWithDeathCause": true})");
        Asset<DataJenazah_DeathCauses>("data/deceased/heart", R"({"type": "DataJenazah_DeathCauses",
            "rangeDeathAge": {"min": )" + std::to_string(young) + R"(, "max": )" +
                                                                  std::to_string(old) + R"(},
            "deathCause": {"key": "heart"}, "dialogDriverDeathCauses": ["data/deceased/line"]})");
        Asset<DataJenazah_Families>("data/deceased/family", R"({"type": "DataJenazah_Families"})");
        Asset<DataJenazah_Identity>("data/deceased/artist",
                                    R"({"type": "DataJenazah_Identity", "identity": "ARTIST",
            "familiesGroup": ["data/deceased/family"]})");
        return Asset<Data_JenazahCustomer>("data/deceased/customer", R"({"type": "Data_JenazahCustomer",
            "jenazahName": "data/deceased/names", "deathCauses": ["data/deceased/heart"],
            "identity": "data/deceased/artist"})");
    }
};

TEST_F(ContentDefinitionsTest, ADrawnCustomerHasANameAnAgeWithinItsCauseAndItsIdentity) {
    const Data_JenazahCustomer& customer = Customer(50, 70);
    // A fixed seed gives the same draws on each run.
    engine::Random random(3);
    // Both start values lie beyond the range's far ends, so the first draw replaces them.
    int youngest = 100, oldest = 0;
    for (int i = 0; i < 400; ++i) {
        DataJenazahStatus drawn = customer.GetJenazahData(random);
        youngest = std::min(youngest, drawn.age);
        oldest = std::max(oldest, drawn.age);
        EXPECT_TRUE(drawn.name == "Budi" || drawn.name == "Sari");
        EXPECT_EQ(drawn.identity->identity, JenazahIdentity::ARTIST);
    }
    // Both limits belong to the range, 21 ages in all; 400 draws leave next to no chance of
    // missing either end.
    EXPECT_EQ(youngest, 50);
    EXPECT_EQ(oldest, 70);
    // The line's text "It was " is joined with the cause's "a weak heart" because
    // endWithDeathCause is set.
    EXPECT_EQ(customer.GetJenazahData(random).dialogDriverDeathCause(random), "It was a weak heart");
}

TEST_F(ContentDefinitionsTest, ARangeOfOneAgeAlwaysGivesThatAge) {
    engine::Random random(5);
    const Data_JenazahCustomer& customer = Customer(60, 60);
    // With equal limits the draw has a single value to choose from and must still work.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(customer.GetJenazahData(random).age, 60);
}

TEST_F(ContentDefinitionsTest, InputNameKeepsTheTrimmedNonEmptyPartsInOrder) {
    // Asset hands out a const reference, while InputName rewrites the pool in place.
    auto& pool = const_cast<DataJenazah_BankName&>(Asset<DataJenazah_BankName>(
        "data/deceased/pool", R"({"type": "DataJenazah_BankName", "names": ["x"]})"));
    // The input replaces the list, so "x" is gone. The empty part between the two commas and the
    // part holding only spaces are dropped.
    pool.InputName(" Budi ,, Sari,  ,Agus  ");
    EXPECT_EQ(pool.names, (std::vector<std::string>{"Budi", "Sari", "Agus"}));
}

TEST_F(ContentDefinitionsTest, ListsThatADrawPicksFromMustNotBeEmpty) {
    const char* assets[] = {
        R"({"type": "DataJenazah_BankName"})",
        R"({"type": "DataJenazah_DeathCauses", "rangeDeathAge": {"min": 70, "max": 50}})",
        R"({"type": "DataJenazah_Identity"})",
        R"({"type": "Data_JenazahCustomer"})",
    };
    int index = 0;
    // Loaded as the base type, so the "type" in the JSON decides which definition is built. The
    // counter gives each asset its own name, bad0 to bad3.
    for (const char* json : assets)
        EXPECT_THROW(Asset<engine::DataAsset>("data/deceased/bad" + std::to_string(index++), json),
                     engine::ContentError)
            << json;
}

}  // namespace
