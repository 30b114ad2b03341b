// The menu's Play choice and language, the name card, and the heads-up display's balances, prompts and
// crosshair, in a real world with a preference file and string tables of their own.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "engine/scene/ContentFolder.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTextField.h"
#include "engine/ui/UiToggle.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/ShippedLook.h"
#include "player/PlayerActionClass.h"
#include "player/Player_Interaction.h"
#include "progression/PreferenceStore.h"
#include "progression/ProgressionTypes.h"
#include "progression/ui/CheckHasWatchedIntro.h"
#include "progression/ui/CrosshairHandler.h"
#include "progression/ui/HasWatchedIntro.h"
#include "progression/ui/MenuLanguageSelection.h"
#include "progression/ui/PanelInsertPlayerName.h"
#include "progression/ui/UIPlayerCurrency.h"
#include "progression/ui/UIPlayerHUD.h"

namespace {

using namespace TamrokCode;
using engine::text::Localization;

// Drives the menu, name card and heads-up display components in a real world, raising their events
// and calling their methods directly, then reading labels, active flags and the preference file.
// The shared fixture registers the types, loads the shipped ui content and gives the test a
// private folder with two locales and a preference store. The derived fixtures build small scenes
// on it. Each scene assigns its component references after AddComponent and before the first
// frame, so the components first run fully wired. Most checks then follow the raised event with no
// further frame, so the views are expected to update within the call.
class MenusTest : public foundationtest::FoundationTest {
protected:
    MenusTest() {
        RegisterProgressionTypes();
        foundationtest::LoadShippedContent({"ui"});
        // Both files hold the same key with different values, so the text on screen tells which
        // locale produced it.
        folder.Write("strings/id/UI.json", R"({"Insert Player Name!": "Isi namamu dulu!"})");
        folder.Write("strings/en/UI.json", R"({"Insert Player Name!": "Enter your name first!"})");
        Localization::Get().Load(folder.Root() + "/strings");
    }

    /// The preferences as written to disk.
    engine::Preferences OnDisk() const { return engine::Preferences(PrefsFile()); }
    std::string PrefsFile() const { return folder.Root() + "/prefs.json"; }

    // Members are built in declaration order: the folder first, as PrefsFile() reads it, then the
    // preferences, then the installation that is handed them. Teardown runs in reverse, so the
    // installation ends while the preferences still exist, and the folder goes last. Reordering
    // these lines breaks both.
    scenetest::ContentFolder folder;
    engine::Preferences prefs{PrefsFile()};
    PreferenceInstallation installedPrefs = PreferenceStore::Install(prefs);
};

TEST_F(MenusTest, PlayGoesToTheIntroUntilAnIntroHasRun) {
    auto& menu = world.CreateObject("Play").AddComponent<CheckHasWatchedIntro>();
    std::vector<std::string> loads;
    // The handles are kept in named locals so that they last through both Play calls.
    auto a = menu.LoadIntro.Subscribe([&] { loads.push_back("intro"); });
    auto b = menu.LoadGameplay.Subscribe([&] { loads.push_back("gameplay"); });

    menu.Play();
    // Nothing here writes the preference by hand: adding the component and running one frame has
    // to leave the mark that turns the second Play from "intro" to "gameplay".
    world.CreateObject("Intro").AddComponent<HasWatchedIntro>();
    Frames(1);
    menu.Play();

    EXPECT_EQ(loads, (std::vector<std::string>{"intro", "gameplay"}));
    EXPECT_EQ(OnDisk().GetInt("HasWatchedIntro"), 1) << "the mark is written to disk at once";
}

struct Languages : MenusTest {
    // Builds a new language panel for each call and runs its first frame. Every recorder is
    // attached before that frame, so whatever the menu raises while starting is captured too.
    MenuLanguageSelection& Menu() {
        engine::SceneObject& root = world.CreateObject("Language");
        auto& group = root.AddComponent<engine::ui::UiToggleGroup>();
        auto toggle = [&](const char* name) {
            auto& t = world.CreateObject(name, &root).AddComponent<engine::ui::UiToggle>();
            // The link is made from both sides: the toggle refers to its group, and the group is
            // given the toggle.
            t.group = engine::Ref<engine::ui::UiToggleGroup>(&group);
            group.Add(t);
            raised.push_back(0);
            // The handler captures an index by value, 0 for Indo and 1 for Eng, because a
            // reference into `raised` would dangle once the next push_back makes the vector grow.
            subscriptions += t.OnValueChanged.Subscribe([this, i = raised.size() - 1](bool) { ++raised[i]; });
            return engine::Ref<engine::ui::UiToggle>(&t);
        };
        auto& menu = root.AddComponent<MenuLanguageSelection>();
        menu.toggleLanguageIndo = indo = toggle("Indo");
        menu.toggleLanguageEng = eng = toggle("Eng");
        subscriptions += menu.OnLocaleSet.Subscribe([this](std::string code) { set.push_back(code); });
        Frames(1);
        return menu;
    }

    engine::Ref<engine::ui::UiToggle> indo, eng;
    std::vector<int> raised;  ///< Value-change events of each toggle.
    std::vector<std::string> set;
    engine::Subscriptions subscriptions;
};

TEST_F(Languages, TheStoredChoiceIsShownAndKeptAsAsked) {
    struct Case {
        const char* stored;  ///< nullptr: no preference.
        const char* locale;
        const char* kept;
        bool indoOn, engOn;
    };
    const Case cases[] = {
        {nullptr, "id", "id", true, false},
        {"en", "en", "en", false, true},
        {"fr", "id", "fr", false, false},  // no such locale: the default is used, no toggle changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Preferences carry over from one case to the next, so they are wiped for a case without a
        // stored choice to find none.
        prefs.DeleteAll();
        if (c.stored) prefs.SetString("locale", c.stored);
        // Ends on "id" whatever the previous case left selected, so the "en" case passes only if
        // the menu itself switches the locale.
        Localization::Get().Select("en");
        Localization::Get().Select("id");

        MenuLanguageSelection& menu = Menu();

        // For "fr" the values part: the locale in use is "id", while the file, GetLocaleSelected()
        // and the single OnLocaleSet event all still say "fr".
        EXPECT_EQ(Localization::Get().Selected(), c.locale);
        EXPECT_EQ(OnDisk().GetString("locale"), c.kept);
        EXPECT_EQ(menu.GetLocaleSelected(), c.kept);
        EXPECT_EQ(set, std::vector<std::string>{c.kept});
        EXPECT_EQ(indo->IsOn(), c.indoOn);
        EXPECT_EQ(eng->IsOn(), c.engOn);
        EXPECT_EQ(raised, (std::vector<int>{0, 0})) << "showing the choice raises no toggle event";

        world.Destroy(menu.Object());
        Frames(1);
        set.clear();
        // Menu() takes its indices from the size of `raised`. Left uncleared, the next pair of
        // toggles would count in slots 2 and 3 and the comparison with {0, 0} would fail.
        raised.clear();
        subscriptions.Clear();
    }
}

TEST_F(Languages, OnlyATogglesSwitchingOnChooses) {
    Menu();
    ASSERT_TRUE(indo->IsOn());

    eng->SetIsOn(true);  // the group switches Indonesian off, raising its event
    EXPECT_EQ(Localization::Get().Selected(), "en");
    EXPECT_EQ(OnDisk().GetString("locale"), "en");

    eng->SetIsOn(false);
    EXPECT_EQ(Localization::Get().Selected(), "en");
    // "id" comes from start-up with nothing stored and "en" from the Eng toggle. Neither Indo
    // being switched off by the group nor the SetIsOn(false) call adds an entry.
    EXPECT_EQ(set, (std::vector<std::string>{"id", "en"}));

    indo->SetIsOn(true);
    EXPECT_EQ(Localization::Get().Selected(), "id");
}

struct NameCard : MenusTest {
    NameCard() {
        hub = &world.CreateObject("Player").AddComponent<Player::PlayerManager>();
        engine::SceneObject& root = world.CreateObject("Name");
        field = &world.CreateObject("Field", &root).AddComponent<engine::ui::UiTextField>();
        ok = &world.CreateObject("Ok", &root).AddComponent<engine::ui::UiButton>();
        panel = &root.AddComponent<PanelInsertPlayerName>();
        panel->inputName = engine::Ref<engine::ui::UiTextField>(field);
        panel->btnSetOk = engine::Ref<engine::ui::UiButton>(ok);
        Toasts();
        Frames(1);
    }
    // Plain pointers to components that live in the world, usable only while their objects exist.
    // A successful SetOk closes the panel, so a test that reads `panel` afterwards has to hold
    // destruction back first.
    Player::PlayerManager* hub;
    engine::ui::UiTextField* field;
    engine::ui::UiButton* ok;
    PanelInsertPlayerName* panel;
};

TEST_F(NameCard, NamesAreCutToFifteenCharactersNotBytes) {
    struct Case {
        std::string typed, kept;
    };
    // In the first name the fifteenth character is the "S"; fifteen bytes would already end after
    // "Wiryawan". In the second each letter takes two bytes, so a cut at fifteen bytes would split
    // the eighth letter.
    const Case cases[] = {
        {"Ñoño Wiryawan Sétiah", "Ñoño Wiryawan S"},  // 20 characters, 23 bytes
        {"ŚŁĄŻĘŃÓĆŹąęółśż", "ŚŁĄŻĘŃÓĆŹąęółśż"},       // exactly 15, 30 bytes
        {"Sri", "Sri"},
    };
    field->maxLength = 0;  // as pasted past the field's own limit
    for (const Case& c : cases) {
        field->SetText(c.typed);
        EXPECT_EQ(field->Text(), c.kept) << c.typed;
        EXPECT_TRUE(ok->CanInteract());
    }
}

TEST_F(NameCard, AnEmptyNameWarnsAndAGivenOneGoesToTheHub) {
    EXPECT_EQ(field->maxLength, 15);
    EXPECT_FALSE(ok->interactable) << "nothing typed yet";

    // Calling SetOk directly goes past the disabled button, which shows that the method refuses an
    // empty name by itself. The warning comes from the test's Indonesian table.
    panel->SetOk();
    EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), "Isi namamu dulu!");
    EXPECT_FALSE(panel->IsClosed());

    field->SetText("Budi");
    EXPECT_TRUE(ok->interactable);
    // The button follows each text change, so clearing the field turns it off again.
    field->SetText("");
    EXPECT_FALSE(ok->interactable);

    field->SetText("Budi");
    // As the button would: the panel it closes goes once the game's code has returned.
    engine::World::DestructionHold hold(world);
    panel->SetOk();
    EXPECT_EQ(hub->GetPlayerName(), "Budi");
    EXPECT_TRUE(panel->IsClosed());
}

/// A target whose hover text cannot be made.
class BrokenSign : public BaseInteractable {
public:
    static void Describe(engine::Schema<BrokenSign>& schema) { schema.Base<BaseInteractable>(); }
    // The exception must not escape the display's event handler: Raise is called straight from the
    // test body, so an uncaught one would fail the test.
    std::string GetHoveringText() const override { throw std::runtime_error("no text"); }
};

struct Hud : MenusTest {
    Hud() {
        engine::SceneObject& player = world.CreateObject("Player");
        player.AddComponent<Player::PlayerManager>();
        targeting = &player.AddComponent<Player::Player_Interaction>();

        engine::SceneObject& root = world.CreateObject("Hud");
        engine::SceneObject& use = world.CreateObject("Use", &root);
        engine::SceneObject& special = world.CreateObject("Special", &root);
        hud = &root.AddComponent<UIPlayerHUD>();
        hud->uiHoveringInteractInteractable = engine::Ref<engine::SceneObject>(&use);
        hud->textHoveringInteractInteractable = engine::Ref(&use.AddComponent<engine::ui::UiLabel>());
        hud->uiHoveringSpecialInteractInteractable = engine::Ref<engine::SceneObject>(&special);
        hud->textHoveringSpecialInteractInteractable =
            engine::Ref(&special.AddComponent<engine::ui::UiLabel>());
        // The display's first frame runs with the player's components and all four references in
        // place. Tests raise target events only after it.
        Frames(1);
    }
    bool UseShown() const { return hud->uiHoveringInteractInteractable->ActiveSelf(); }
    bool SpecialShown() const { return hud->uiHoveringSpecialInteractInteractable->ActiveSelf(); }
    std::string UseText() const { return hud->textHoveringInteractInteractable->Text(); }
    /// The player turns to a new target with the plain hover text `text`.
    BaseInteractable& LookAt(const std::string& name, const std::string& text, bool special) {
        auto& target = world.CreateObject(name).AddComponent<BaseInteractable>();
        target.hoveringText = text;
        target.enableSpecialInteract = special;
        // Emptied so that no localized text competes with `hoveringText`.
        target.localizedHoveringText = {};
        // Raising the event by hand stands for the player's view finding the object, so the target
        // needs no position or collider.
        targeting->OnInteractableFound.Raise(engine::Ref<BaseInteractable>(&target));
        return target;
    }

    Player::Player_Interaction* targeting;
    UIPlayerHUD* hud;
};

TEST_F(Hud, PromptsFollowTheTargetAndABrokenHoverTextReadsInteract) {
    EXPECT_FALSE(UseShown());

    LookAt("Grave", "Gali makam", true);
    EXPECT_TRUE(UseShown());
    EXPECT_EQ(UseText(), "Gali makam");
    EXPECT_TRUE(SpecialShown());

    // The special prompt can be switched on its own while the same target stays in view.
    hud->AnySpecialInteract(true);
    EXPECT_TRUE(SpecialShown());
    hud->AnySpecialInteract(false);
    EXPECT_FALSE(SpecialShown());

    auto& sign = world.CreateObject("Sign").AddComponent<BrokenSign>();
    targeting->OnInteractableFound.Raise(engine::Ref<BaseInteractable>(&sign));
    EXPECT_EQ(UseText(), "Interact");
    EXPECT_FALSE(SpecialShown());

    // An empty reference means that nothing is targeted any more, and both prompts go.
    targeting->OnInteractableFound.Raise({});
    EXPECT_FALSE(UseShown());
    EXPECT_FALSE(SpecialShown());
}

TEST_F(Hud, PromptsHideWhileAPanelCoversTheWorldAndComeBackForTheLatestTarget) {
    LookAt("Grave", "Gali makam", true);
    ASSERT_TRUE(UseShown());

    // This event and OnPlayerCharacterInput below are static, so they are raised on the class
    // without any input object in the world.
    Input::PlayerInputClass::OnPlayerUIInput.Raise();
    EXPECT_FALSE(UseShown());
    EXPECT_FALSE(SpecialShown());
    // The view turns under the card: still hidden, and the new target is the one shown afterwards.
    LookAt("Gate", "Buka gerbang", false);
    EXPECT_FALSE(UseShown());

    // The prompts return with what was raised while they were hidden: the Gate's text, and no
    // special prompt, since the Gate was made without one.
    Input::PlayerInputClass::OnPlayerCharacterInput.Raise();
    EXPECT_TRUE(UseShown());
    EXPECT_EQ(UseText(), "Buka gerbang");
    EXPECT_FALSE(SpecialShown());
}

TEST_F(Hud, CrosshairAndBalancesFollowTheGame) {
    engine::SceneObject& cross = world.CreateObject("Crosshair");
    engine::SceneObject& ring = world.CreateObject("Ring", &cross);
    engine::SceneObject& dot = world.CreateObject("Dot", &cross);
    auto& crosshair = cross.AddComponent<CrosshairHandler>();
    crosshair.aimMode = engine::Ref<engine::SceneObject>(&ring);
    crosshair.normalMode = engine::Ref<engine::SceneObject>(&dot);
    // Sets a known starting state, dot on and ring off, so the later event has something to
    // change.
    crosshair.SetAiming(false);

    auto& money = world.CreateObject("Money").AddComponent<CurrencyManager>();
    // Set before the first frame, so the opening balance must be read from the manager; no
    // currency event has been raised yet.
    money.tr = 1200;
    auto label = [&](const char* name) {
        engine::SceneObject& o = world.CreateObject(name);
        auto& item = o.AddComponent<UICurrencyItem>();
        item.textCost = engine::Ref(&o.AddComponent<engine::ui::UiLabel>());
        return &item;
    };
    auto& balances = world.CreateObject("Balances").AddComponent<UIPlayerCurrency>();
    UICurrencyItem* tr = label("TR");
    UICurrencyItem* diamonds = label("Diamonds");
    balances.currencyTR = engine::Ref(tr);
    balances.currencyDiamond = engine::Ref(diamonds);
    Frames(1);
    EXPECT_TRUE(dot.ActiveSelf());
    EXPECT_FALSE(ring.ActiveSelf());
    // The grouping mark follows the locale: 1200 reads "1.200" in Indonesian.
    EXPECT_EQ(tr->textCost->Text(), "TR1.200");

    Player::PlayerActionClass::OnToggleAimMode.Raise(true);
    EXPECT_TRUE(ring.ActiveSelf());
    EXPECT_FALSE(dot.ActiveSelf());

    CurrencyClass::AddCurrency({CURRENCY_TYPE::TR, 50000});
    CurrencyClass::AddCurrency({CURRENCY_TYPE::DIAMOND, 7});
    // 1200 + 50000 = 51200, so the amount is added to the balance and does not replace it.
    EXPECT_EQ(tr->textCost->Text(), "TR51.200");
    EXPECT_EQ(diamonds->textCost->Text(), "D7");

    // A language chosen after the balance was shown (the stored one, applied once the save loads).
    Localization::Get().Select("en");
    // No currency event comes with the switch, so the view must rewrite its text on the language
    // change itself; only the grouping mark differs.
    EXPECT_EQ(tr->textCost->Text(), "TR51,200");
    Localization::Get().Select("id");
    EXPECT_EQ(tr->textCost->Text(), "TR51.200");
}

}  // namespace
