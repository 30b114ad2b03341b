// The settings on a small cemetery with a real save manager and a drawing engine: what each graphics
// value does to the picture, what a load applies (the stored values, or the defaults for what is missing
// or out of range), and the manager that takes over from an earlier one.

#include <cmath>
#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiLabel.h"
#include "foundation/core/NumberFormatter.h"
#include "foundation/ui/PanelsManager.h"
#include "services/save/SaveFixture.h"
#include "services/settings/Panel_Setting.h"
#include "services/settings/SettingManager.h"

namespace settingstest {
namespace {

using namespace savetest;
using engine::render::RenderQuality;
using engine::render::SceneRenderer;

// Every test gets its own SceneRenderer and SettingManager in the world of SaveTest, while one
// window serves the whole suite. The tests drive the manager through its setters or the panel, or
// write the preferences and restart, then read the result from the renderer, the manager and the
// preferences.
class SettingsTest : public SaveTest {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a video driver that the environment already names. The
        // variable has to be set before the window is made, because SDL reads it when its video
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window_ =
            new engine::render::Window(engine::render::WindowDesc{.title = "settings", .size = {64, 48}});
    }
    static void TearDownTestSuite() { delete window_; }

    // The renderer is built in the initializer list, so it already stands when the manager is
    // added in the body. It draws into the suite's window, which SetUpTestSuite has made by then.
    SettingsTest() : scene(std::make_unique<SceneRenderer>(*window_, world)) { NewSettings(); }

    // Calling this again adds a second manager beside the first and points `settings` at the newer
    // one; nothing here removes the earlier one. Each manager gets its own subscription, collected
    // in `heard`, so `lookSpeed` follows whichever of them announces a sensitivity.
    void NewSettings() {
        settings = &world.CreateObject("Settings").AddComponent<SettingManager>();
        heard += settings->OnCameraSensitifitySet.Subscribe([this](float s) { lookSpeed = s; });
    }
    /// The save manager of a new start reads what the last one kept.
    void Restart() {
        // The new save manager comes first and the new settings manager second, and Settle then
        // lets the load reach both. Values read from `settings` before Settle would not yet be the
        // stored ones.
        NewSaveManager();
        NewSettings();
        Settle();
    }

    // Owned by the suite: SetUpTestSuite makes it and TearDownTestSuite deletes it, after the last
    // renderer that refers to it is gone.
    static engine::render::Window* window_;
    std::unique_ptr<SceneRenderer> scene;
    SettingManager* settings = nullptr;
    // Starts at a value that no test expects, so a later 0.6 shows that the manager announced its
    // sensitivity and did not merely hold it.
    float lookSpeed = -1;
    // Declared last and therefore destroyed first: the callbacks capture `this` and write
    // `lookSpeed`, so the subscriptions must not outlive it.
    engine::Subscriptions heard;
};

engine::render::Window* SettingsTest::window_ = nullptr;

// Nothing is stored beforehand, so everything checked here comes from the defaults: preset 1
// stands for High quality, a render scale of 1 and a far clip of 300.
TEST_F(SettingsTest, ANewGameDrawsTheDefaultPresetAtFullResolutionWithShadows) {
    Settle();
    EXPECT_FLOAT_EQ(settings->cameraSensitifitySet, 0.6f);
    EXPECT_FLOAT_EQ(lookSpeed, 0.6f);
    EXPECT_EQ(settings->qualityPreset, 1);
    EXPECT_EQ(settings->localeSelected, "id");
    EXPECT_EQ(scene->Quality(), RenderQuality::High);
    EXPECT_GT(scene->GetRenderer().Quality().shadowMapSize, 0);
    EXPECT_FLOAT_EQ(scene->RenderScale(), 1);
    EXPECT_FLOAT_EQ(scene->FarClipLimit(), 300);
    EXPECT_FALSE(prefs->Has("setting_qualitySetting")) << "what a load applies is not written back";
}

// The cases run in order on one manager and build on each other. Ultra from the second case stays
// through the distance and resolution cases, and the 200 from "middle" stays to the end, so moving
// or removing a case changes what the later ones must expect.
TEST_F(SettingsTest, EachGraphicsValueChangesThePicture) {
    Settle();
    // Functions rather than member pointers: on a call through a member pointer to a non-virtual member,
    // GCC 12's object type check reads a stack slot it fills only for virtual ones.
    using Setter = void (*)(SettingManager&, float);
    // Lambdas without captures convert to the plain function pointer type above, which lets one
    // loop drive three different setters.
    const Setter quality = [](SettingManager& s, float value) { s.SetRenderQuality(value, false); };
    const Setter distance = [](SettingManager& s, float value) { s.SetRenderDistance(value, false); };
    const Setter resolution = [](SettingManager& s, float value) { s.SetRenderResolution(value, false); };
    struct Case {
        const char* what;
        Setter set;
        float value;
        int kept;
        RenderQuality quality;
        float scale;
        float farClip;
    };
    const Case cases[] = {
        {"no shadows", quality, 0, 0, RenderQuality::Low, 1, 300},
        {"best shadows", quality, 2, 2, RenderQuality::Ultra, 1, 300},
        {"near", distance, 0, 0, RenderQuality::Ultra, 1, 50},
        {"middle", distance, 1, 1, RenderQuality::Ultra, 1, 200},
        {"an eighth", resolution, 0, 0, RenderQuality::Ultra, 0.125f, 200},
        {"a quarter", resolution, 1, 1, RenderQuality::Ultra, 0.25f, 200},
        {"a half", resolution, 2, 2, RenderQuality::Ultra, 0.5f, 200},
        {"3.5 rounds to even, full", resolution, 3.5f, 4, RenderQuality::Ultra, 1, 200},
        {"2.5 keeps 2 but the table reads 2.5", resolution, 2.5f, 2, RenderQuality::Ultra, 1, 200},
        // The render scale carries over a change of quality level.
        {"shadows off at full scale", quality, 0, 0, RenderQuality::Low, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(*settings, c.value);
        EXPECT_EQ(scene->Quality(), c.quality);
        EXPECT_FLOAT_EQ(scene->RenderScale(), c.scale);
        EXPECT_FLOAT_EQ(scene->FarClipLimit(), c.farClip);
    }
    // The last resolution set was 2.5, which is kept as 2 in the manager and in the preferences,
    // while the quality case after it touches neither. The scale in force is still 1 at this
    // point, although a plain 2 gives 0.5, so the kept number and the picture are checked apart.
    EXPECT_EQ(settings->customRenderResolution, 2);
    EXPECT_EQ(prefs->GetInt("setting_customRenderResolution", -1), 2);
    // The manager's own setters for custom values do not switch the preset. That happens when a
    // slider is released in the panel, as the slider test further down shows.
    EXPECT_EQ(settings->qualityPreset, 1) << "a custom value leaves the preset as it is";

    // Resolution 1 draws at 0.25, which differs from the full scale that a fresh quality level
    // might bring. The quality was left at 0 by the last case, so setting 1 is a real change of
    // level.
    settings->SetRenderResolution(1, false);
    const float scale = scene->RenderScale();
    settings->SetRenderQuality(1, false);
    EXPECT_FLOAT_EQ(scene->RenderScale(), scale) << "a new quality level draws at the chosen resolution";
}

TEST_F(SettingsTest, AValueSetAgainIsNeitherAppliedNorSavedNorAnnounced) {
    Settle();
    int announced = 0;
    auto distanceSet = settings->OnCustomRenderDistanceSet.Subscribe([&](int) { ++announced; });
    // The default preset has distance 2, so 0 is a change and must be announced once.
    settings->SetRenderDistance(0, false);
    EXPECT_EQ(announced, 1);
    // Two marks are laid before the repeated call: the key is removed and the far clip is set to
    // 123, which no distance gives. Saving again would bring the key back, and applying again
    // would turn 123 into 50.
    prefs->Delete("setting_customRenderDistance");
    scene->SetFarClipLimit(123);
    // 0.4 rounds to 0, the value already held, so the comparison has to be made on the rounded
    // number and not on the slider's raw one.
    settings->SetRenderDistance(0.4f, false);
    EXPECT_EQ(announced, 1);
    EXPECT_FLOAT_EQ(scene->FarClipLimit(), 123);
    EXPECT_FALSE(prefs->Has("setting_customRenderDistance"));
}

TEST_F(SettingsTest, TheFarClipReachesCamerasMadeAfterIt) {
    Settle();
    settings->SetRenderDistance(0, false);
    // This camera asks for 500 and is made after the limit of 50 was set. The limit therefore has
    // to be applied when the scene draws, not written once into the cameras present at the time.
    world.CreateObject("LateView").AddComponent<engine::render::VirtualCamera>().farClip = 500;
    scene->Draw();
    EXPECT_FLOAT_EQ(scene->LastCamera().farClip, 50);
}

// Each case writes the preferences, restarts and compares what was applied. The first half of a
// row is what was stored and the second half what must come out of it.
TEST_F(SettingsTest, ARestartAppliesWhatWasKeptAndDefaultsForWhatIsOutOfRange) {
    struct Case {
        const char* what;
        float sensitivity;
        int preset, resolution, quality, distance;
        const char* locale;
        // What the restart applies.
        float lookSpeed;
        int appliedPreset;
        float scale, farClip;
        RenderQuality drawn;
        const char* language;
    };
    // With preset 3 the stored custom values count: 0, 0, 0 gives scale 0.125, Low and 50. With
    // preset 1 the same zeros are overruled by full scale, High and 300. A preset of 7 falls back
    // to 1, and a sensitivity of 9 becomes the default 0.6 instead of the nearest limit. In the
    // last row preset 3 is valid and stays, while each custom value falls back by itself.
    const Case cases[] = {
        {"custom values survive with the custom preset", 1.2f, 3, 0, 0, 0, "en", 1.2f, 3, 0.125f, 50,
         RenderQuality::Low, "en"},
        {"a preset brings its own values back", 0.3f, 1, 0, 0, 0, "id", 0.3f, 1, 1, 300, RenderQuality::High,
         "id"},
        {"the low preset", 0.6f, 0, 3, 2, 2, "en", 0.6f, 0, 0.5f, 50, RenderQuality::Low, "en"},
        {"everything out of range", 9, 7, 12, -3, 5, "xx", 0.6f, 1, 1, 300, RenderQuality::High, "id"},
        {"custom preset with values out of range", -1, 3, -1, 9, 4, "", 0.6f, 3, 1, 300, RenderQuality::High,
         "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys are written straight into the preferences, past the manager's setters, so that
        // values out of range really reach the load.
        prefs->SetFloat("setting_sensitivitySetting", c.sensitivity);
        prefs->SetInt("setting_qualitySetting", c.preset);
        prefs->SetInt("setting_customRenderResolution", c.resolution);
        prefs->SetInt("setting_customRenderQuality", c.quality);
        prefs->SetInt("setting_customRenderDistance", c.distance);
        prefs->SetString("locale", c.locale);
        Restart();
        EXPECT_FLOAT_EQ(lookSpeed, c.lookSpeed);
        EXPECT_EQ(settings->qualityPreset, c.appliedPreset);
        EXPECT_FLOAT_EQ(scene->RenderScale(), c.scale);
        EXPECT_FLOAT_EQ(scene->FarClipLimit(), c.farClip);
        EXPECT_EQ(scene->Quality(), c.drawn);
        EXPECT_EQ(settings->localeSelected, c.language);
    }
}

TEST_F(SettingsTest, ChangesAreKeptAcrossARestart) {
    Settle();
    settings->SetLanguage("en");
    settings->SetCameraSensitifity(1.1f);
    settings->SetPresetQuality(0);
    // Distance 2 alone would mean a far clip of 300, but the preset remains 0. After the restart
    // the preset's own values win, hence the 50 below.
    settings->SetRenderDistance(2, false);
    Restart();
    EXPECT_EQ(settings->localeSelected, "en");
    EXPECT_FLOAT_EQ(settings->cameraSensitifitySet, 1.1f);
    EXPECT_EQ(settings->qualityPreset, 0);
    EXPECT_FLOAT_EQ(scene->FarClipLimit(), 50) << "preset 0's distance is applied again";
    EXPECT_EQ(scene->Quality(), RenderQuality::Low);
}

// Pointers to members let one body drive all three sliders. Releasing a slider must switch the
// preset to 3, which stands for custom, because under any other preset the restart would bring
// back the preset's values and lose the slider's.
TEST_F(SettingsTest, ACustomSliderMovedUnderAPresetIsKeptAcrossARestart) {
    struct Case {
        const char* what;
        engine::Ref<engine::ui::UiSlider> Panel_Setting::*slider;
        void (Panel_Setting::*release)();
        float value;
    };
    const Case cases[] = {
        {"resolution", &Panel_Setting::sliderRenderResolution, &Panel_Setting::Release_RenderResolution, 1},
        {"quality", &Panel_Setting::sliderRenderQuality, &Panel_Setting::Release_RenderQuality, 0},
        {"view distance", &Panel_Setting::sliderRenderDistance, &Panel_Setting::Release_RenderDistance, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        // The iteration before left preset 3 and one changed value. Preset 1 puts the three custom
        // values back to resolution 3, quality 1 and distance 2, which the checks after the
        // restart expect of the sliders that were not moved.
        settings->SetPresetQuality(1);
        Panel_Setting* panel = PanelsManager::Instance().OpenPanelSetting();
        ASSERT_NE(panel, nullptr);
        Step(0.1f);
        (panel->*c.slider)->SetValueWithoutNotify(c.value);
        (panel->*c.release)();
        EXPECT_FLOAT_EQ(panel->sliderPresetQuality->Value(), 3);
        EXPECT_EQ(settings->qualityPreset, 3) << "the manager's preset follows the panel";
        panel->ClosePanel();
        // Gives the closed panel time to leave before the managers are replaced, so that the panel
        // opened later shows what was loaded.
        Step(0.5f);
        Restart();
        EXPECT_EQ(settings->qualityPreset, 3);
        // The moved slider keeps its own value and the other two keep those of preset 1. In the
        // "quality" case that is resolution 3, quality 0 and distance 2.
        EXPECT_EQ(settings->customRenderResolution,
                  c.slider == &Panel_Setting::sliderRenderResolution ? 1 : 3);
        EXPECT_EQ(settings->customRenderQuality, c.slider == &Panel_Setting::sliderRenderQuality ? 0 : 1);
        EXPECT_EQ(settings->customRenderDistance, c.slider == &Panel_Setting::sliderRenderDistance ? 0 : 2);
        panel = PanelsManager::Instance().OpenPanelSetting();
        ASSERT_NE(panel, nullptr);
        Step(0.1f);
        EXPECT_FLOAT_EQ(panel->sliderPresetQuality->Value(), 3) << "the panel shows custom again";
        EXPECT_FLOAT_EQ((panel->*c.slider)->Value(), c.value);
        panel->ClosePanel();
        Step(0.5f);
    }
}

TEST_F(SettingsTest, ALanguageAddedInContentIsOfferedChosenAndKeptAcrossARestart) {
    // The shipped tables beside a third language that has only the panel's title.
    const fs::path strings = folder / "strings";
    fs::copy(root + "/strings", strings, fs::copy_options::recursive);
    fs::create_directories(strings / "jv");
    WriteFile(strings / "jv" / "UI.json", R"({"setting.title": "Tatanan"})");
    WriteFile(strings / "locales.json", R"([{"code": "id", "name": "Bahasa Indonesia"},
        {"code": "en", "name": "English", "thousands": ",", "decimal": "."},
        {"code": "jv", "name": "Basa Jawa", "thousands": " "}])");
    engine::text::Localization& texts = engine::text::Localization::Get();
    // The tables are replaced before the settings load and before the panel opens, since the panel
    // offers the languages that are known by then.
    texts.Load(strings.string());
    Settle();

    Panel_Setting* panel = PanelsManager::Instance().OpenPanelSetting();
    ASSERT_NE(panel, nullptr);
    Step(0.1f);
    engine::SceneObject* choice = panel->Object().Find("Card/Body/Game/Language/Choice");
    ASSERT_NE(choice, nullptr);
    std::vector<std::string> offered;
    // A missing row is skipped instead of dereferenced; the list then comes out shorter and the
    // comparison below reports it.
    for (const char* code : {"id", "en", "jv"})
        if (engine::SceneObject* row = choice->Find(code))
            offered.push_back(row->GetComponentInChildren<engine::ui::UiLabel>()->Text());
    EXPECT_EQ(offered, (std::vector<std::string>{"Bahasa Indonesia", "English", "Basa Jawa"}));
    EXPECT_EQ(panel->toggleLanguageEng.Get(), choice->Find("en")->GetComponent<engine::ui::UiToggle>())
        << "the two named toggles are those of their languages";
    EXPECT_TRUE(panel->toggleLanguageIndo->IsOn());

    // Switching the toggle on stands for the player's choice, which has to reach both the manager
    // and the text tables.
    choice->Find("jv")->GetComponent<engine::ui::UiToggle>()->SetIsOn(true);
    EXPECT_EQ(settings->localeSelected, "jv");
    EXPECT_EQ(texts.Selected(), "jv");
    EXPECT_EQ(texts.Lookup("UI", "setting.title"), "Tatanan");
    EXPECT_EQ(texts.Lookup("UI", "close"), *texts.Find("id", "UI", "close"))
        << "missing texts read as Indonesian";
    // The separator comes from the chosen language's entry in locales.json, here a space; English
    // would give a comma.
    EXPECT_EQ(NumberFormatter::FormatNumber(123456), "123 456");
    panel->ClosePanel();
    Step(0.5f);

    // The folder with the third language is still loaded here. That matters because a stored code
    // that is not known falls back to "id", as "xx" does in the restart test.
    Restart();
    EXPECT_EQ(settings->localeSelected, "jv");
    EXPECT_EQ(texts.Selected(), "jv");
    panel = PanelsManager::Instance().OpenPanelSetting();
    ASSERT_NE(panel, nullptr);
    Step(0.1f);
    EXPECT_TRUE(panel->Object()
                    .Find("Card/Body/Game/Language/Choice/jv")
                    ->GetComponent<engine::ui::UiToggle>()
                    ->IsOn());
    EXPECT_FALSE(panel->toggleLanguageIndo->IsOn());
    panel->ClosePanel();
    Step(0.5f);
    // The text tables are shared by the whole process, so the shipped ones are loaded again for
    // the tests that follow.
    texts.Load(root + "/strings");
}

TEST_F(SettingsTest, ANewerManagerTakesOverAndTheEarlierOneIsDestroyed) {
    // Kept aside because NewSettings points `settings` at the newer manager. After the frame
    // below, the old one is asked about through the Ref alone, which reads as empty once its
    // object is destroyed; the raw pointer must not be used then.
    SettingManager* earlier = settings;
    engine::Ref<SettingManager> earlierRef(earlier);
    EXPECT_TRUE(earlier->Object().Persistent());
    NewSettings();
    world.Frame(kDt);
    EXPECT_FALSE(earlierRef.Get());
    EXPECT_EQ(&SettingManager::Instance(), settings);
    EXPECT_TRUE(settings->Object().Persistent());
    // The load is awaited after the takeover, so the 0.6 shows that it is the newer manager that
    // receives it.
    Settle();
    EXPECT_FLOAT_EQ(lookSpeed, 0.6f) << "the load reaches the newer manager";
}

}  // namespace
}  // namespace settingstest
