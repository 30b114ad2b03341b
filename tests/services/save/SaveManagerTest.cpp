// When a save goes ahead and when it is written: the start-up refusal, the cool-down, one write at the
// end of the frame, and nothing saved while a load is under way.

#include <string>
#include <vector>

#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "services/save/SaveFixture.h"

namespace savetest {
namespace {

using engine::online::Fault;
using engine::online::Step;

class SaveManagerTest : public SaveTest {
protected:
    SaveManagerTest() {
        saving = save->OnSaving.Subscribe([this] { ++savesGoneAhead; });
    }
    int savesGoneAhead = 0;
    engine::Subscription saving;
};

TEST_F(SaveManagerTest, SavesAreRefusedAtFirstAndOrdinaryOnesWaitOutTheCoolDown) {
    struct Request {
        float at;  ///< Seconds after the start.
        bool forced;
    };
    struct Case {
        const char* what;
        std::vector<Request> requests;
        int goneAhead;
    };
    const std::vector<Case> cases = {
        {"within the first 3 s", {{1, true}, {2.5f, false}}, 0},
        {"two ordinary 1 s apart", {{4, false}, {5, false}}, 1},
        {"ordinary 1 s after forced", {{4, true}, {5, false}}, 1},
        {"forced 1 s after ordinary", {{4, false}, {5, true}}, 2},
        {"ordinary once the first timer ran out", {{4, false}, {5, true}, {7.2f, false}}, 3},
        {"ordinary while the later timer runs", {{4, false}, {6.5f, true}, {7.2f, false}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewSaveManager();
        saving = save->OnSaving.Subscribe([this] { ++savesGoneAhead; });
        savesGoneAhead = 0;
        fs::remove(LocalFile());
        float now = 0;
        for (const Request& request : c.requests) {
            Step(request.at - now);
            now = request.at;
            save->SaveAll(request.forced);
        }
        Step(0.2f);
        EXPECT_EQ(savesGoneAhead, c.goneAhead);
        EXPECT_EQ(fs::exists(LocalFile()), c.goneAhead > 0);
    }
}

TEST_F(SaveManagerTest, AFrameThatPaysAndBuysIsWrittenOnceAtItsEndWithBoth) {
    SignIn();
    Settle();
    ASSERT_TRUE(store->SavesToCloud());
    const ItemData* flower = ItemClass::GetItemByID("mawar");
    // A purchase as the shop makes it: the payment (a forced save and an ordinary one), then the goods.
    ASSERT_TRUE(CurrencyClass::SpendCurrency({CURRENCY_TYPE::TR, 700}));
    EXPECT_TRUE(save->IsWritePending());
    PlayerInventory::AddItem(flower, 2);
    save->SaveAll(true);
    service->Pump(kDt);
    world.Frame(kDt);
    // One open of the account's saved game for the whole frame.
    EXPECT_EQ(service->Pending(), 1u);
    Step(0.5f);
    bool read = false;
    service->SavedGames()->Open("PlayerData", [&](engine::online::Status,
                                                  const engine::online::SavedGame& game) {
        service->SavedGames()->Read(game, [&](engine::online::Status, const engine::online::Bytes& bytes) {
            const auto document = nlohmann::json::parse(bytes.begin(), bytes.end());
            EXPECT_EQ(document["tr"], kStartingTR - 700);
            ASSERT_EQ(document["inventory"].size(), 1u);
            EXPECT_EQ(document["inventory"][0]["itemID"], "mawar");
            read = true;
        });
    });
    Step(0.5f);
    EXPECT_TRUE(read);
}

TEST_F(SaveManagerTest, NothingIsSavedFromTheStartOfASlowLoadUntilItsHandlersHaveRun) {
    SignIn();
    // The account's copy takes 6 s to open: the load begins at 0.5 s and ends at 6.5 s.
    service->Inject(Step::Open, {6, engine::online::Status::Success, false, 1});
    bool loadedSaved = false;
    engine::Subscription loaded = TRSave::OnLoadedAll.Subscribe([&] { loadedSaved = !save->IsLoading(); });
    Step(4);
    EXPECT_TRUE(save->IsLoading());
    CurrencyClass::SpendCurrency({CURRENCY_TYPE::TR, 100});
    save->SaveAll(true);
    Step(1);
    EXPECT_EQ(savesGoneAhead, 0);
    EXPECT_FALSE(fs::exists(LocalFile()));
    Step(2);
    EXPECT_FALSE(save->IsLoading());
    EXPECT_FALSE(loadedSaved);
    save->SaveAll(true);
    Step(0.5f);
    EXPECT_EQ(savesGoneAhead, 1);
}

}  // namespace
}  // namespace savetest
