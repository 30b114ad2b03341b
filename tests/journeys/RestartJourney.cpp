// A keeper comes back to a game saved with a grave still active, buys a second grave and quits at
// once; started again, the money and the graves are as he left them, the active grave goes on with the
// time it had left and lies flat when that is up, and saving straight away writes the same document
// but for its times.

#include <string>

#include "journeys/Journey.h"
#include "journeys/SavedGame.h"

namespace journeys {
namespace {

constexpr float kActiveLeft = 40;

/// A game saved by a keeper named Sari: the first plot's first grave covered and active, with
/// `kActiveLeft` seconds of its time left.
SavedJson PreparedSave() {
    SavedJson document = SavedGame(40000);
    document["allLahatStatus"] = SavedJson::array({SavedGrave(0, 0, 4, kActiveLeft)});
    return document;
}

/// The document without what time changes: when it was saved and what the graves had left.
SavedJson Untimed(const std::string& text) {
    SavedJson document = SavedJson::parse(text);
    document.erase("lastSaveTimestamp");
    for (auto& grave : document["allLahatStatus"]) grave.erase("currActiveDuration");
    return document;
}

TEST_F(Journey, Restart) {
    SaveFolder folder("restart", PreparedSave());
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    auto state = [this](const std::string& grave) {
        return pilot->Read("Plot1/" + grave + ":Interactable_Lahat.state").get<std::string>();
    };
    auto timeLeft = [this] { return pilot->Read("Plot1/Grave1:CountdownTimer.currentTime").get<float>(); };
    // The keeper's own money: the balance less what mourners tip at the active grave meanwhile.
    MournerTips mourners(*pilot);
    auto balance = [&] { return pilot->Read("CurrencyManager.tr").get<int>() - mourners.Total(); };

    pilot->Wait(1);
    // A keeper with a name is not asked for one again.
    EXPECT_FALSE(Has("InsertPlayerName"));
    EXPECT_EQ(pilot->Read("PlayerManager.playerName"), "Sari");
    ASSERT_EQ(state("Grave1"), "ACTIVE_FILLED");
    EXPECT_NEAR(timeLeft(), kActiveLeft - 0.5f, 0.2f);
    Stage("loaded");

    // Past the start-up refusal of saves, buy the second grave.
    pilot->Wait(2.5);
    Face("Plot1/Grave2");
    pilot->Press("E");
    pilot->Wait(0.6);
    const int before = balance();
    Stage("buy");
    pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
    pilot->Until([&] { return state("Grave2") == "FLAT"; }, 0.5, "the second grave bought");
    const int paid = before - balance();
    EXPECT_GT(paid, 0);
    const float left = timeLeft();
    const std::string quitWith = folder.Saved();
    EXPECT_EQ(SavedJson::parse(quitWith)["tr"], balance() + mourners.Total());

    // Quit at once and start again.
    pilot->Restart();
    pilot->Wait(0.55);
    EXPECT_EQ(balance(), before - paid);
    EXPECT_EQ(state("Grave2"), "FLAT");
    ASSERT_EQ(state("Grave1"), "ACTIVE_FILLED");
    EXPECT_NEAR(timeLeft(), left, 0.2f);
    // The picture once the loading cover has cleared, in the same three seconds before saving.
    double cleared = 0;
    for (; Has("Overlays/LoadingSave") && cleared < 2; cleared += 0.05) pilot->Wait(0.05);
    EXPECT_FALSE(Has("Overlays/LoadingSave")) << "the loading cover is still up";
    Stage("restarted");

    pilot->Wait(3 - cleared);
    pilot->Press("F5");
    pilot->Wait(0.2);
    EXPECT_TRUE(Has("Hud/Save/Saving"));
    EXPECT_EQ(Untimed(folder.Saved()), Untimed(quitWith));

    // The active grave keeps its time: flat once what it had left has run out, not before.
    pilot->Wait(left - 4.5f);
    EXPECT_EQ(state("Grave1"), "ACTIVE_FILLED");
    pilot->Until([&] { return state("Grave1") == "FLAT"; }, 2, "the grave flat when its time is up");
    Stage("flat");
}

}  // namespace
}  // namespace journeys
