// Notification queues: one shown at a time per kind, kinds independent, no message queued twice.

#include <gtest/gtest.h>

#include "engine/text/Localization.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/SymbolManager.h"

namespace {

using namespace TamrokCode;

class NotificationManagerTest : public foundationtest::FoundationTest {
protected:
    NotificationManagerTest() { Toasts(); }

    /// Closes the kind's notification and lets the frame end, when the next one shows.
    void CloseShown(NOTIF_TYPE kind) {
        // A notification of this kind must be on screen, since the result of Shown is used without
        // a test.
        Toasts().Shown(kind)->Close();
        Frames(1);
    }
};

TEST_F(NotificationManagerTest, AMessageArrivingWhileItsKindIsIdleShowsAtOnce) {
    TRNotification::ShowNotification("Saved", NOTIF_TYPE::BASIC);
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "Saved");
    // The message on screen is no longer in the queue, which holds just those still waiting.
    EXPECT_TRUE(Toasts().Queue(NOTIF_TYPE::BASIC).empty());
}

TEST_F(NotificationManagerTest, AWarningRepeatedWhileAnotherShowsIsQueuedOnceAndShownAfterIt) {
    TRNotification::ShowNotification("first", NOTIF_TYPE::WARNING);
    // The first "again" waits behind "first"; the other two find it in the queue already and are
    // dropped.
    for (int i = 0; i < 3; ++i) TRNotification::ShowNotification("again", NOTIF_TYPE::WARNING);
    EXPECT_EQ(Toasts().Queue(NOTIF_TYPE::WARNING), (std::vector<std::string>{"again"}));
    // Time alone, while the first is still within its display time, must not bring the next one
    // forward.
    Frames(2);
    EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), "first");

    CloseShown(NOTIF_TYPE::WARNING);
    EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), "again");
    CloseShown(NOTIF_TYPE::WARNING);
    // With nothing left to show, the text reads as empty and the kind goes idle, ready to show its
    // next message at once.
    EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), "");
    EXPECT_FALSE(Toasts().IsProcessing(NOTIF_TYPE::WARNING));
}

TEST_F(NotificationManagerTest, AMessageEqualToTheOneOnScreenIsShownAgainAfterIt) {
    TRNotification::ShowNotification("Inventory Full!", NOTIF_TYPE::BASIC);
    TRNotification::ShowNotification("Inventory Full!", NOTIF_TYPE::BASIC);
    // The check for repeats looks at the waiting messages and not at the one on screen. The second
    // call is therefore queued, unlike a third would be.
    EXPECT_EQ(Toasts().Queue(NOTIF_TYPE::BASIC).size(), 1u);
    CloseShown(NOTIF_TYPE::BASIC);
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "Inventory Full!");
}

TEST_F(NotificationManagerTest, KindsNeverWaitForEachOther) {
    TRNotification::ShowNotification("basic", NOTIF_TYPE::BASIC);
    TRNotification::ShowNotification("error", NOTIF_TYPE::ERROR);
    // A value outside the known kinds is ignored and disturbs neither of the others.
    TRNotification::ShowNotification("ignored", static_cast<NOTIF_TYPE>(9));
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "basic");
    EXPECT_EQ(Shown(NOTIF_TYPE::ERROR), "error");
}

TEST_F(NotificationManagerTest, ANotificationClosesItselfAfterItsTimeOrWhenItIsDestroyed) {
    // Set on the template before anything is shown, because each notification takes its display
    // time from there.
    Toasts().templateNotifBasic->displaySeconds = 0.5f;
    TRNotification::ShowNotification("one", NOTIF_TYPE::BASIC);
    TRNotification::ShowNotification("two", NOTIF_TYPE::BASIC);
    // Frames here last a tenth of a second, so six make 0.6 s: past the 0.5 s of "one", but well
    // within the time of "two", which started after it.
    Frames(6);
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "two");

    TRNotification::ShowNotification("three", NOTIF_TYPE::BASIC);
    // Destroys the object without calling Close. The queue has to notice this as well, or "three"
    // would wait for good.
    Toasts().Shown(NOTIF_TYPE::BASIC)->Object().Destroy();
    Frames(1);
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "three");
}

TEST_F(NotificationManagerTest, WithoutATemplateAMessageIsLoggedAndTheQueueMovesOn) {
    // Without a template no notification can be made, so none will ever close and let the next one
    // through. The queue has to go on by itself: after two frames both messages are gone and the
    // kind is idle.
    Toasts().templateNotifError = {};
    TRNotification::ShowNotification("lost", NOTIF_TYPE::ERROR);
    TRNotification::ShowNotification("also lost", NOTIF_TYPE::ERROR);
    Frames(2);
    EXPECT_TRUE(Toasts().Queue(NOTIF_TYPE::ERROR).empty());
    EXPECT_FALSE(Toasts().IsProcessing(NOTIF_TYPE::ERROR));
}

TEST_F(NotificationManagerTest, TheTwoHighestRaritiesShareTheirTextAndOthersReadNotAvailable) {
    EXPECT_EQ(TRSymbol::GetRarityText(ITEM_RARITY::RARE_6), TRSymbol::GetRarityText(ITEM_RARITY::RARE_5));
    // Shows that the shared text above belongs to the two highest rarities and is not one text
    // given to all of them.
    EXPECT_NE(TRSymbol::GetRarityText(ITEM_RARITY::RARE_4), TRSymbol::GetRarityText(ITEM_RARITY::RARE_5));
    EXPECT_EQ(TRSymbol::GetRarityText(static_cast<ITEM_RARITY>(7)), "N/A");
    EXPECT_EQ(TRSymbol::GetPreStringCurrency({static_cast<CURRENCY_TYPE>(3), 0}), "GA ADA");
}

}  // namespace

TEST_F(NotificationManagerTest, AToastShownOrWaitingWhenTheLanguageChangesTurnsToTheNewOne) {
    auto& texts = engine::text::Localization::Get();
    // The two languages share their keys, and the key is what links "Tas penuh!" to "Inventory
    // Full!". The toasts below are given as finished text without a key, so a change of language
    // has to find the entry from the text.
    texts.SetTable("id", "UI", {{"full", "Tas penuh!"}, {"saved", "Tersimpan"}, {"new", "Misi Baru:"}});
    texts.SetTable("en", "UI", {{"full", "Inventory Full!"}, {"saved", "Saved"}, {"new", "New Quest:"}});
    texts.SetTable("id", "Quests", {{"first", "Makam Pertama"}});
    texts.SetTable("en", "Quests", {{"first", "The First Grave"}});
    // Selected before the messages are sent, so that their texts match the entries of the current
    // language.
    texts.Select("id");
    TRNotification::ShowNotification("Tas penuh!", NOTIF_TYPE::BASIC);
    TRNotification::ShowNotification("Tersimpan", NOTIF_TYPE::BASIC);
    // Joined from entries, as a quest's notice is.
    TRNotification::ShowNotification("Misi Baru: Makam Pertama", NOTIF_TYPE::BASIC);
    // Just the first part has an entry. That part is translated and the rest is kept as it is, so
    // the toast reads "New Quest: no entry".
    TRNotification::ShowNotification("Misi Baru: no entry", NOTIF_TYPE::WARNING);
    TRNotification::ShowNotification("no entry", NOTIF_TYPE::ERROR);

    // At this point one basic toast is on screen and two are waiting, so the change has to reach
    // both the shown text and the queue.
    texts.Select("en");
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "Inventory Full!");
    EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), "New Quest: no entry");
    EXPECT_EQ(Shown(NOTIF_TYPE::ERROR), "no entry");
    CloseShown(NOTIF_TYPE::BASIC);
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "Saved");
    CloseShown(NOTIF_TYPE::BASIC);
    // Its two parts come from different tables, UI and Quests, and each is translated on its own
    // before they are joined again.
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "New Quest: The First Grave");
    // Switching back works from text that was itself translated, here on the toast now shown.
    texts.Select("id");
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "Misi Baru: Makam Pertama");
}
