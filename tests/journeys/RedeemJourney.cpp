// A keeper opens the settings with Escape, goes to the redeem codes and tries what people type: wrong
// letters, a trailing blank, quotes, SQL and mark-up, a very long text; none is found and nothing is
// paid. The welcome code pays its money and jasmine once; typed again, and after the game is started
// again, it is refused as claimed and pays nothing more, while the flower code still pays and is kept
// beside it.

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/core/LocalizedText.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"

namespace journeys {
namespace {

constexpr int kStartingTR = 40000;
constexpr const char* kPanel = "Feedback/Panels/RedeemCode";

int Balance(pilot::Pilot& p) {
    return p.Read("CurrencyManager.tr").get<int>();
}

/// The warning `key` is on screen, or waits its turn there.
bool Warned(pilot::Pilot& p, const std::string& key) {
    auto* notices = p.Game().GetWorld().FindComponent<TamrokCode::NotificationManager>();
    if (!notices) return false;
    const std::string text = TamrokCode::UIText(key);
    const auto* shown = notices->Shown(TamrokCode::NOTIF_TYPE::WARNING);
    const auto& waiting = notices->Queue(TamrokCode::NOTIF_TYPE::WARNING);
    return (shown && shown->Message() == text) ||
           std::find(waiting.begin(), waiting.end(), text) != waiting.end();
}

/// Escape opens the settings; their redeem button opens the card, its field empty.
void OpenRedeemPanel(pilot::Pilot& p) {
    if (!Shown(p, "Feedback/Panels/SettingPanel")) p.Press("Escape");
    p.Until([&] { return Shown(p, "Feedback/Panels/SettingPanel/Card/Body/Side/Redeem"); }, 2,
            "the settings");
    // The card pops in before its buttons can be pressed.
    p.Wait(0.6);
    p.Click("Feedback/Panels/SettingPanel/Card/Body/Side/Redeem");
    p.Until([&] { return Shown(p, std::string(kPanel) + "/Card/Field"); }, 2, "the redeem card");
    p.Wait(0.3);
}

/// Types `code` into the open card and submits it; the attempt has ended on return.
void Submit(pilot::Pilot& p, const std::string& code) {
    p.Click(std::string(kPanel) + "/Card/Field");
    p.Type(code);
    p.Wait(0.1);
    p.Click(std::string(kPanel) + "/Card/Submit");
    p.Wait(0.1);
    p.Until([&] { return !p.Read("RedeemCodeManager.isRedeeming").get<bool>(); }, 5, "the attempt ended");
}

/// Closes the card with Escape, so that the next one starts empty.
void CloseRedeemPanel(pilot::Pilot& p) {
    p.Press("Escape");
    p.Until([&] { return !Shown(p, kPanel); }, 2, "the redeem card closed");
}

TEST_F(Journey, Redeem) {
    SaveFolder folder("redeem", SavedGame(kStartingTR));
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    // Past the start-up seconds in which no claim could be saved.
    pilot->Wait(3.5);

    OpenRedeemPanel(*pilot);
    EXPECT_EQ(pilot->Read(std::string(kPanel) + "/Card/Submit:UiButton.interactable"), false)
        << "nothing typed, nothing to submit";
    Stage("card");
    // The field has the keys as the card opens; one Escape lets go of it and closes the card.
    ASSERT_TRUE(pilot->Game().Ui().FocusedField());
    CloseRedeemPanel(*pilot);
    EXPECT_TRUE(Has("Feedback/Panels/SettingPanel")) << "only the card closed";
    OpenRedeemPanel(*pilot);
    const std::vector<std::string> notFound = {
        "selamatdatang",        "SELAMATDATANG ", "' OR '1'='1",       "\"; DROP TABLE databaseNodes; --",
        "<b>SELAMATDATANG</b>", "SELAMAT%",       std::string(64, 'W')};
    for (const std::string& typed : notFound) {
        SCOPED_TRACE(typed);
        Submit(*pilot, typed);
        EXPECT_TRUE(Warned(*pilot, "redeem.notFound"));
        EXPECT_EQ(Balance(*pilot), kStartingTR);
        CloseRedeemPanel(*pilot);
        OpenRedeemPanel(*pilot);
    }
    Stage("not-found");

    Submit(*pilot, "SELAMATDATANG");
    EXPECT_EQ(Balance(*pilot), kStartingTR + 2500);
    EXPECT_EQ(pilot->Read("RedeemCodeManager.redeemCodeClaimed"),
              nlohmann::ordered_json::array({"SELAMATDATANG"}));
    Stage("paid");
    pilot->Wait(0.2);
    const SavedJson saved = SavedJson::parse(folder.Saved());
    EXPECT_EQ(saved["tr"], kStartingTR + 2500);
    EXPECT_EQ(saved["statusRedeemCode"], SavedJson::array({"SELAMATDATANG"}));
    // Escape closes the reward cards, the panel opened last; the redeem card is typed into again.
    pilot->Press("Escape");
    pilot->Until([&] { return !Has("Feedback/Panels/RewardList"); }, 2, "the reward cards closed");
    if (!Has(std::string(kPanel) + "/Card/Field")) OpenRedeemPanel(*pilot);
    Submit(*pilot, "SELAMATDATANG");
    EXPECT_TRUE(Warned(*pilot, "redeem.claimed"));
    EXPECT_EQ(Balance(*pilot), kStartingTR + 2500);

    pilot->Restart();
    pilot->Wait(3.5);
    EXPECT_EQ(Balance(*pilot), kStartingTR + 2500);
    OpenRedeemPanel(*pilot);
    Submit(*pilot, "SELAMATDATANG");
    EXPECT_TRUE(Warned(*pilot, "redeem.claimed"));
    EXPECT_EQ(Balance(*pilot), kStartingTR + 2500);
    Stage("claimed-after-restart");

    // Another code is not taken for the one claimed: it is granted, and both are kept in the order
    // redeemed.
    CloseRedeemPanel(*pilot);
    OpenRedeemPanel(*pilot);
    Submit(*pilot, "BUNGAKAMBOJA");
    const SavedJson both = SavedJson::array({"SELAMATDATANG", "BUNGAKAMBOJA"});
    EXPECT_EQ(pilot->Read("RedeemCodeManager.redeemCodeClaimed"), both);
    pilot->Wait(0.2);
    pilot->Restart();
    pilot->Wait(3.5);
    EXPECT_EQ(pilot->Read("RedeemCodeManager.redeemCodeClaimed"), both);
}

}  // namespace
}  // namespace journeys
