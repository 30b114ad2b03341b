// The developer panel's delete: one question in the player's language, then everything goes, the developer is
// told, and the game closes three seconds later; a no deletes nothing.

#include "foundation/core/LocalizedText.h"
#include "foundation/ui/PopUp_ConfirmationYesNo.h"
#include "services/dev/DebugGameplay.h"
#include "services/save/SaveFixture.h"

namespace devtest {
namespace {

using namespace savetest;

using DebugGameplayTest = SaveTest;

TEST_F(DebugGameplayTest, DeletingTheSaveAsAGuestAsksOnceTellsAndClosesTheGameThreeSecondsLater) {
    Settle();
    WriteFile(LocalFile(), Serialized());
    prefs->SetString("locale", "en");
    ASSERT_TRUE(prefs->Save());
    auto& debug = world.CreateObject("Developer").AddComponent<DebugGameplay>();
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        debug.DeleteSave();
        Step(0.1f);
        auto* question = world.FindComponent<PopUp_ConfirmationYesNo>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->textTitle->Text(), UIText("Delete Save Data")) << "in the player's language";
        yes ? question->SelectYes() : question->SelectNo();
        Step(0.5f);
        EXPECT_EQ(fs::exists(LocalFile()), !yes);
        EXPECT_EQ(prefs->Has("locale"), !yes);
        EXPECT_EQ(save->isActiveSaving, !yes);
    }
    EXPECT_TRUE(Told(NOTIF_TYPE::WARNING, UIText("Save Data Deleted! Will Restart the Game! On 3 Seconds")));
    EXPECT_FALSE(world.QuitRequested());
    Step(3);
    EXPECT_TRUE(world.QuitRequested());
}

}  // namespace
}  // namespace devtest
