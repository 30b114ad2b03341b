// Redeeming codes against the realtime database of the services file: a code pays once and is saved with
// what it paid, an entry is checked whole before its quota is spent, and a database that fails or never
// answers frees the attempt with a warning.

#include "progression/redeem/RedeemCodeManager.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/online/SqliteRealtimeDatabase.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "services/save/SaveFixture.h"

namespace savetest {
namespace {

using engine::online::DatabaseStep;
using engine::online::Fault;
using engine::online::Json;
using engine::online::RealtimeDatabase;
using engine::online::SqliteRealtimeDatabase;
using engine::online::Status;

// Redeems codes through a real manager, save file and SQLite database. Time moves only when a test
// asks for it: Play advances database and world together, while Stored and Store pump the database
// alone. A test can therefore look at the stored quota without the game moving on.
class RedeemTest : public SaveTest {
protected:
    RedeemTest() {
        database = std::make_unique<SqliteRealtimeDatabase>(folder / "services.sqlite");
        // The current database is a bare pointer to an object this fixture owns, so the destructor
        // clears it before the member is destroyed.
        RealtimeDatabase::SetCurrent(database.get());
        NewRedeemManager();
    }
    ~RedeemTest() override { RealtimeDatabase::SetCurrent(nullptr); }

    // Replaces the manager but keeps the database, which together with NewSaveManager acts as a
    // restart of the game.
    void NewRedeemManager() {
        if (manager) manager->Object().Destroy();
        manager = &world.CreateObject("RedeemCodes").AddComponent<RedeemCodeManager>();
        // The order matters: it becomes the index in the database, so the tests find these codes
        // under ids/0, ids/1 and ids/2.
        for (const char* code : {"selamat_datang", "bunga_kamboja", "juru_kunci"})
            manager->redeemCodeData.emplace_back(
                engine::Assets::Get().Find<RedeemCodeSO>(std::string("data/redeem/") + code));
        // Each refusal gets its own key, so that Warned can tell one from another.
        manager->internetNotConnected.key = "redeem.noConnection";
        manager->codeNotFound.key = "redeem.notFound";
        manager->codeHasClaimed.key = "redeem.claimed";
        manager->codeQuotaHasRunOut.key = "redeem.runOut";
        manager->codeCannotBeUsed.key = "redeem.cannotUse";
        manager->tryAgainLater.key = "redeem.later";
    }
    /// Frames of game time, the database answering first in each, as the engine pumps it.
    void Play(float seconds) {
        // Adding a half rounds to the nearest whole frame, so a quotient just under 5 still plays
        // 5 frames. Less than half a frame plays none.
        for (int frame = 0; frame < static_cast<int>(seconds / kDt + 0.5f); ++frame) {
            database->Pump(kDt);
            Step(kDt);
        }
    }
    // Loops until the callback has run, which also keeps the captured local alive long enough. It
    // must not be used while reads go unanswered, as it has no time limit, and it returns whatever
    // was read without looking at the status.
    Json Stored(const std::string& path) {
        std::optional<Json> value;
        database->Read(path, [&](Status, const Json& read) { value = read; });
        while (!value) database->Pump(kDt);
        return *value;
    }
    // Waits for the write to finish, so a Stored or Redeem that follows sees the new value.
    void Store(const std::string& path, const Json& value) {
        bool done = false;
        database->Write(path, value, [&](Status status) {
            EXPECT_EQ(status, Status::Success);
            done = true;
        });
        while (!done) database->Pump(kDt);
    }
    /// Until no notification is shown or waiting, so that the next one is seen afresh.
    void WaitForQuiet() {
        // Both kinds are checked, shown as well as queued, because a notice left from the previous
        // case could satisfy the next Warned. After 400 frames the test is marked as failed but
        // goes on.
        NotificationManager& notices = NotificationManager::Instance();
        for (int frame = 0; frame < 400; ++frame) {
            bool quiet = true;
            for (NOTIF_TYPE kind : {NOTIF_TYPE::BASIC, NOTIF_TYPE::WARNING})
                quiet = quiet && !notices.Shown(kind) && notices.Queue(kind).empty();
            if (quiet) return;
            Play(kDt);
        }
        ADD_FAILURE() << "the notifications never went";
    }
    int Count(const char* itemID) { return PlayerInventory::GetItemAmount(ItemClass::GetItemByID(itemID)); }
    bool Warned(const char* key) { return Told(NOTIF_TYPE::WARNING, UIText(key)); }
    nlohmann::json SavedDocument() { return nlohmann::json::parse(ReadFile(LocalFile())); }

    std::unique_ptr<SqliteRealtimeDatabase> database;
    RedeemCodeManager* manager = nullptr;
};

TEST_F(RedeemTest, AGoodCodePaysOnceAndIsSavedWithItsRewardsSoARestartCannotPayItAgain) {
    Settle();
    ASSERT_EQ(Stored("redeemCodes/ids").size(), 3u) << "a new database is filled from the content's codes";
    manager->Redeem("BUNGAKAMBOJA");
    Play(0.5f);
    EXPECT_FALSE(manager->isRedeeming);
    EXPECT_EQ(Count("kamboja"), 10);
    EXPECT_EQ(Count("mawar"), 3);
    EXPECT_EQ(Stored("redeemCodes/ids/1/maxAmountToRedeem"), 4999);
    // Items force no save of their own: the claim itself is saved at once, with them.
    nlohmann::json document = SavedDocument();
    EXPECT_EQ(document["statusRedeemCode"], nlohmann::json::array({"BUNGAKAMBOJA"}));
    EXPECT_NE(document["inventory"].dump().find("kamboja"), std::string::npos);

    // The save manager is replaced first, and Settle gives the load its time before the claimed
    // list is checked.
    NewSaveManager();
    NewRedeemManager();
    Settle();
    EXPECT_EQ(manager->redeemCodeClaimed, std::vector<std::string>{"BUNGAKAMBOJA"});
    EXPECT_EQ(Stored("redeemCodes/ids/1/maxAmountToRedeem"), 4999)
        << "a filled database is never filled again";
    // The refusal must come before anything is spent: the items stay at 10 and the quota at 4999,
    // not 4998.
    manager->Redeem("BUNGAKAMBOJA");
    Play(0.5f);
    EXPECT_TRUE(Warned("redeem.claimed"));
    EXPECT_EQ(Count("kamboja"), 10);
    EXPECT_EQ(Stored("redeemCodes/ids/1/maxAmountToRedeem"), 4999);
}

TEST_F(RedeemTest, AnEntryThatCannotBeGrantedSpendsNothingAndWarns) {
    struct Case {
        const char* what;
        Json entry;
        const char* warning;
    };
    // The default quota of 5 is enough, so in the cases that leave it alone only the rewards can
    // be the reason for a refusal.
    auto entry = [](Json rewards, Json quota = 5) {
        return Json{{"codeId", "TEST"}, {"maxAmountToRedeem", quota}, {"rewardList", rewards}};
    };
    auto item = [](const char* id, int amount) {
        return Json{{"rewardType", "ITEM"}, {"itemId", {{"itemID", id}, {"amount", amount}}}};
    };
    auto cash = [](const char* type, int amount) {
        return Json{{"rewardType", "CURRENCY"}, {"currencyId", {{"currencyType", type}, {"amount", amount}}}};
    };
    // The unknown item comes second on purpose: paying rewards one by one would hand out 10 TR
    // before noticing it. The last two cases fix the order of the checks: with a quota of 0 the
    // answer is "run out", even if the reward is invalid too.
    const std::vector<Case> cases = {
        {"a quota that is not a number", entry({cash("TR", 10)}, "five"), "redeem.cannotUse"},
        {"a reward list that is not a list", entry("many"), "redeem.cannotUse"},
        {"an unknown kind of reward", entry({{{"rewardType", "SKIN"}}}), "redeem.cannotUse"},
        {"an unknown currency", entry({cash("GOLD", 10)}), "redeem.cannotUse"},
        {"an unknown item, after a good reward", entry({cash("TR", 10), item("anggrek", 1)}),
         "redeem.cannotUse"},
        {"a negative amount of money", entry({cash("TR", -500)}), "redeem.cannotUse"},
        {"no items at all", entry({item("melati", 0)}), "redeem.cannotUse"},
        {"a quota run out", entry({cash("TR", 10)}, 0), "redeem.runOut"},
        {"a quota run out, whatever it pays", entry({cash("GOLD", 10)}, 0), "redeem.runOut"},
    };
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaitForQuiet();
        // Index 3 is the first one after the three content codes, and each case overwrites the one
        // before.
        Store("redeemCodes/ids/3", c.entry);
        // Read back and kept as JSON because it is not a number in every case; "five" has to stay
        // "five".
        const Json quotaBefore = Stored("redeemCodes/ids/3/maxAmountToRedeem");
        manager->Redeem("TEST");
        Play(0.3f);
        EXPECT_FALSE(manager->isRedeeming);
        EXPECT_TRUE(Warned(c.warning));
        EXPECT_EQ(money->tr, kStartingTR);
        EXPECT_EQ(Count("melati"), 0);
        EXPECT_EQ(Stored("redeemCodes/ids/3/maxAmountToRedeem"), quotaBefore);
        // This also matters for the next case: a claim left behind for "TEST" would have it
        // refused as already claimed.
        EXPECT_TRUE(manager->redeemCodeClaimed.empty());
    }

    SCOPED_TRACE("goods that do not fit in the bag");
    // With as many slots as there are entries in the bag, no free one is left for new goods. Money
    // and quota must both stay as they were, so the bag has to be checked before anything is paid
    // or spent.
    inventory->totalSlotAmount = static_cast<int>(inventory->playerItem.size());
    manager->Redeem("SELAMATDATANG");
    Play(0.3f);
    EXPECT_TRUE(Told(NOTIF_TYPE::BASIC, UIText("Inventory Full!")));
    EXPECT_EQ(money->tr, kStartingTR);
    EXPECT_EQ(Stored("redeemCodes/ids/0/maxAmountToRedeem"), 100000);
}

TEST_F(RedeemTest, ADatabaseThatFailsOrNeverAnswersWarnsAndFreesTheAttempt) {
    struct Case {
        const char* what;
        DatabaseStep step;
        Fault fault;
    };
    const std::vector<Case> cases = {
        {"the lookup fails", DatabaseStep::Query, {0, Status::InternalError, false, 1}},
        {"the lookup never answers", DatabaseStep::Query, {Fault::kNever, Status::Success, false, 1}},
        {"spending the quota fails", DatabaseStep::Transaction, {0, Status::InternalError, false, 1}},
        {"spending the quota never answers",
         DatabaseStep::Transaction,
         {Fault::kNever, Status::Success, false, 1}},
        {"spending the quota is carried out after the attempt gave up",
         DatabaseStep::Transaction,
         {12, Status::Success, false, 1}},
    };
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaitForQuiet();
        // Injected before the attempt, so that the fault is waiting when the attempt reaches that
        // step.
        database->Inject(c.step, c.fault);
        manager->Redeem("JURUKUNCI");
        // Ends as soon as the attempt is freed, or a second past its own time limit, so a stuck
        // attempt fails the next check instead of hanging the test.
        for (float waited = 0; manager->isRedeeming && waited < manager->answerTimeout + 1; waited += kDt)
            Play(kDt);
        EXPECT_FALSE(manager->isRedeeming);
        EXPECT_TRUE(Warned("redeem.noConnection"));
        // Three more seconds let a late answer come in. Even then no diamonds may be paid, and the
        // quota has to read 1000 in the end.
        Play(3);
        EXPECT_EQ(money->diamond, kStartingDiamond);
        EXPECT_EQ(Stored("redeemCodes/ids/2/maxAmountToRedeem"), 1000);
    }
    database->SetReachable(false);
    manager->Redeem("JURUKUNCI");
    // Checked without playing a single frame: with the database out of reach the attempt must be
    // over when Redeem returns.
    EXPECT_FALSE(manager->isRedeeming);
    database->SetReachable(true);

    // The same code as in all the failures above, so this also proves that none of them recorded
    // it as claimed.
    manager->Redeem("JURUKUNCI");
    Play(0.3f);
    EXPECT_EQ(money->diamond, kStartingDiamond + 20) << "the next attempt goes through";
    EXPECT_EQ(Stored("redeemCodes/ids/2/maxAmountToRedeem"), 999);
}

TEST_F(RedeemTest, CodesCompareExactlyAndAreRefusedWhileSavingIsOff) {
    // Settle is left out here on purpose, so the code is tried while saving is not yet possible.
    manager->Redeem("SELAMATDATANG");
    Play(0.3f);
    EXPECT_TRUE(Warned("redeem.later")) << "within the first seconds a claim could not be saved";
    Settle();
    // An empty entry, the wrong case, and a space after or before the code: none may be trimmed or
    // converted into a match.
    for (const char* typed : {"", "selamatdatang", "SELAMATDATANG ", " SELAMATDATANG"}) {
        SCOPED_TRACE(typed);
        WaitForQuiet();
        manager->Redeem(typed);
        Play(0.3f);
        EXPECT_TRUE(Warned("redeem.notFound"));
    }
    EXPECT_EQ(money->tr, kStartingTR);

    SCOPED_TRACE("saving goes off while the code is looked up");
    WaitForQuiet();
    manager->Redeem("SELAMATDATANG");
    // The database is not pumped between the two calls, so saving goes off while the lookup is
    // still open. The manager therefore has to check saving again after the answer and before it
    // spends the quota.
    save->DisableSaving();
    Play(0.3f);
    EXPECT_FALSE(manager->isRedeeming);
    EXPECT_TRUE(Warned("redeem.later"));
    EXPECT_EQ(money->tr, kStartingTR);
    EXPECT_TRUE(manager->redeemCodeClaimed.empty());
    EXPECT_EQ(Stored("redeemCodes/ids/0/maxAmountToRedeem"), 100000) << "no redemption spent for nothing";
}

TEST_F(RedeemTest, AddingCodesKeepsThoseStoredAndWritesNothingWhenOneIsThereAlready) {
    Settle();
    // A quota of 7 differs from the content's value, so it would show if the stored entry were
    // overwritten.
    Store("redeemCodes/ids/0/maxAmountToRedeem", 7);
    // Writing null removes the entry and leaves a gap between 0 and 2. The manager still offers
    // all three codes, and since two of them are stored, not even the missing one is added.
    Store("redeemCodes/ids/1", nullptr);
    manager->Update_AddRedeemCodeData();
    Play(0.2f);
    EXPECT_EQ(Stored("redeemCodes/ids").size(), 2u) << "the content's codes are stored already";
    EXPECT_TRUE(manager->stringJson.empty());

    // Only the flower code is missing, from a list with a gap where it was.
    manager->redeemCodeData = {manager->redeemCodeData[1]};
    manager->Update_AddRedeemCodeData();
    Play(0.2f);
    const Json ids = Stored("redeemCodes/ids");
    // The gap is closed on writing: JURUKUNCI moves from 2 to 1, and the added code goes to the
    // end.
    ASSERT_EQ(ids.size(), 3u) << ids.dump();
    EXPECT_EQ(ids[0]["codeId"], "SELAMATDATANG");
    EXPECT_EQ(ids[0]["maxAmountToRedeem"], 7) << "a stored quota is kept";
    EXPECT_EQ(ids[1]["codeId"], "JURUKUNCI");
    EXPECT_EQ(ids[2]["codeId"], "BUNGAKAMBOJA");
    // Stored objects read back with their keys sorted.
    auto unordered = [](const Json& json) { return nlohmann::json::parse(json.dump()); };
    // Both sides go through text into a type with sorted keys, so only the content is compared and
    // not the order of the fields.
    EXPECT_EQ(unordered(Json::parse(manager->stringJson)["ids"]), unordered(ids));

    // The manager's list holds only the flower code by now, so replacing the root drops the other
    // two along with their quotas.
    manager->Create_RedeemCodeDataWillOverwriteCurrentStatus();
    Play(0.2f);
    EXPECT_EQ(unordered(Stored("redeemCodes")), nlohmann::json::parse(manager->stringJson));
    EXPECT_EQ(Stored("redeemCodes/ids").size(), 1u) << "the whole root is replaced";
}

}  // namespace
}  // namespace savetest
