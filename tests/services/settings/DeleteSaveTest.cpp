// Deleting every saved thing from the settings panel: both questions, both copies of the game and the
// preferences, a failure that leaves the game as it was, and closing the game whatever became of the panel.

#include <optional>
#include <ostream>
#include <vector>

#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/PopUp_ConfirmationYesNo.h"
#include "services/save/SaveFixture.h"
#include "services/settings/Panel_Setting.h"
#include "services/settings/SaveDataDeletion.h"
#include "services/settings/SettingManager.h"

namespace settingstest {
namespace {

using namespace savetest;
using engine::online::Fault;
using engine::online::Status;
using engine::online::Step;

struct Case {
    const char* what;
    bool signedIn;
    std::vector<bool> answers;
    std::optional<Step> failing;
    bool deleted;
    /// The local file cannot be removed (a folder with something in it stands in its place).
    bool fileStuck = false;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class DeleteSaveTest : public SaveTest, public testing::WithParamInterface<Case> {
protected:
    /// Answers the yes/no question on screen.
    void Answer(bool yes) {
        auto* question = world.FindComponent<PopUp_ConfirmationYesNo>();
        ASSERT_NE(question, nullptr) << "no question is asked";
        yes ? question->SelectYes() : question->SelectNo();
        Step(0.1f);
    }
    /// Bytes the account's saved game holds, or nothing when it could not be read.
    std::optional<size_t> CloudSize() {
        std::optional<size_t> size;
        bool done = false;
        service->SavedGames()->Open("PlayerData", [&](Status status, const engine::online::SavedGame& game) {
            if (status == Status::Success) size = game.size;
            done = true;
        });
        while (!done) service->Pump(kDt);
        return size;
    }
};

TEST_P(DeleteSaveTest, TwoYesesDeleteEveryCopyAndCloseTheGameEvenWithThePanelClosed) {
    const Case& c = GetParam();
    if (c.signedIn) SignIn();
    Settle();
    TRSave::SaveAllByButton();
    Step(0.5f);
    WriteFile(LocalFile(), Serialized());
    if (c.fileStuck) {
        fs::remove(LocalFile());
        fs::create_directories(LocalFile());
        WriteFile(LocalFile() / "held", "{}");
    }
    prefs->SetString("locale", "en");
    ASSERT_TRUE(prefs->Save());

    Panel_Setting* panel = PanelsManager::Instance().OpenPanelSetting();
    ASSERT_NE(panel, nullptr);
    Step(0.1f);
    panel->DeleteSave();
    Step(0.1f);
    if (c.failing) service->Inject(*c.failing, Fault{0, Status::InternalError, false, 1});
    for (bool yes : c.answers) Answer(yes);
    panel->ClosePanel();
    Step(0.5f);

    EXPECT_EQ(fs::exists(LocalFile()), !c.deleted);
    EXPECT_EQ(prefs->Has("locale"), !c.deleted);
    if (c.signedIn) {
        EXPECT_EQ(CloudSize().value_or(0) > 0, !c.deleted);
    }
    const bool asked = c.answers.size() == 2 && c.answers[1];
    EXPECT_EQ(save->isActiveSaving, !c.deleted) << "saving stays off only for a deletion";
    EXPECT_EQ(Told(NOTIF_TYPE::ERROR, UIText("deleteSave.failed")), asked && !c.deleted);
    EXPECT_FALSE(world.QuitRequested()) << "not before its 3 s";
    // The keeper picks a language while the game waits to close.
    SettingManager::Instance().SetLanguage("id");
    Step(3);
    EXPECT_EQ(world.QuitRequested(), c.deleted);
    EXPECT_EQ(prefs->Has("locale"), !c.deleted) << "nothing written meanwhile outlives the deletion";
}

// Saves still on their way to the account when the deletion begins: the one waiting behind a commit must
// not put the deleted game back.
TEST_F(DeleteSaveTest, SavesQueuedForTheAccountDoNotOutliveItsDeletion) {
    SignIn();
    Settle();
    TRSave::SaveAllByButton();
    Step(kDt);
    TRSave::SaveAllByButton();
    Step(kDt);
    SaveDataDeletion::Instance().DeleteAll();
    Step(1);
    EXPECT_EQ(CloudSize(), 0u) << "the account's copy came back";
}

// The deletion asks for the account's copy first: the open and the delete both fail it.
INSTANTIATE_TEST_SUITE_P(
    Deletions, DeleteSaveTest,
    testing::Values(Case{"a guest", false, {true, true}, std::nullopt, true},
                    Case{"signed in, the local copy goes too", true, {true, true}, std::nullopt, true},
                    Case{"no at the first question", false, {false}, std::nullopt, false},
                    Case{"no at the second question", true, {true, false}, std::nullopt, false},
                    Case{"the account's copy cannot be opened", true, {true, true}, Step::Open, false},
                    Case{"the account's copy cannot be deleted", true, {true, true}, Step::Delete, false},
                    Case{
                        "the local file cannot be deleted", false, {true, true}, std::nullopt, false, true}));

}  // namespace
}  // namespace settingstest
