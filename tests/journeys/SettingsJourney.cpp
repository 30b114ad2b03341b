// A keeper opens the settings with Escape, switches to English (every text on screen follows), turns the
// look speed up and the graphics down (a preset, then a resolution of his own), closes them and starts
// again to find all of it kept; then deletes his saved game through both questions, closes the panel
// before the game closes by itself, and the next start is a new game.

#include <string>

#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"

namespace journeys {
namespace {

constexpr const char* kPanel = "Feedback/Panels/SettingPanel";
constexpr const char* kGame = "Feedback/Panels/SettingPanel/Card/Body/Game";
constexpr const char* kQuestion = "Feedback/Panels/YesNo";

std::string Text(pilot::Pilot& p, const std::string& label) {
    return p.Read(label + ":UiLabel.text").get<std::string>();
}

TEST_F(Journey, Settings) {
    SaveFolder folder("settings", SavedGame(40000));
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    // The engine is made anew at each start: ask it for its drawing each time.
    auto drawing = [this]() -> engine::render::SceneRenderer& { return pilot->Game().Renderer(); };
    auto settings = [this](const std::string& field) { return pilot->Read("SettingManager." + field); };
    const std::string title = std::string(kPanel) + "/Card/Header/Title";
    const std::string task = "Hud/Quests/Left/Task/Top/Name";

    // Past the start-up refusal of saves, a new install's settings: Indonesian, the middle preset.
    pilot->Wait(3.5);
    EXPECT_EQ(settings("localeSelected"), "id");
    EXPECT_EQ(settings("qualityPreset"), 1);
    EXPECT_FLOAT_EQ(drawing().RenderScale(), 1);
    pilot->Press("Escape");
    pilot->Until([&] { return Has(kPanel); }, 1, "the settings open on Escape");
    pilot->Wait(0.5);
    EXPECT_EQ(Text(*pilot, title), "Pengaturan");
    const std::string taskInIndonesian = Text(*pilot, task);
    Stage("settings-id");

    // English: the panel and the heads-up display behind it change language at once.
    pilot->Click(std::string(kGame) + "/Language/Choice/en");
    pilot->Wait(0.2);
    EXPECT_EQ(settings("localeSelected"), "en");
    EXPECT_EQ(Text(*pilot, title), "Settings");
    EXPECT_EQ(Text(*pilot, std::string(kPanel) + "/Card/Body/Side/Quit/Label"), "Quit");
    const std::string taskInEnglish = Text(*pilot, task);
    EXPECT_NE(taskInEnglish, taskInIndonesian) << "the task tracker behind the panel follows";

    // The look speed at its fastest; the graphics at the low preset, then a nearer view by hand.
    pilot->Click(std::string(kGame) + "/Sensitivity/Slider/Stop3");
    pilot->Wait(0.1);
    EXPECT_FLOAT_EQ(settings("cameraSensitifitySet").get<float>(), 1.5f);
    EXPECT_FLOAT_EQ(pilot->Read("ThirdPersonController.cameraLookSensitivity").get<float>(), 3.0f);
    pilot->Click(std::string(kGame) + "/Preset/Slider/Stop0");
    pilot->Wait(0.1);
    EXPECT_EQ(settings("qualityPreset"), 0);
    EXPECT_FLOAT_EQ(drawing().RenderScale(), 0.5f);
    EXPECT_FLOAT_EQ(pilot->Read(std::string(kGame) + "/Resolution/Slider:UiSlider.value").get<float>(), 2)
        << "the custom sliders show the preset's values";
    pilot->Click(std::string(kGame) + "/Resolution/Slider/Stop1");
    pilot->Wait(0.1);
    EXPECT_FLOAT_EQ(drawing().RenderScale(), 0.25f);
    EXPECT_FLOAT_EQ(pilot->Read(std::string(kGame) + "/Preset/Slider:UiSlider.value").get<float>(), 3)
        << "a value of its own shows the preset as custom";
    EXPECT_EQ(settings("qualityPreset"), 3) << "and makes it custom, so that the value is kept";
    Stage("settings-en");
    pilot->Press("Escape");
    pilot->Until([&] { return !Has(kPanel); }, 1, "the settings closed on Escape");

    // Started again: the language, the look speed and the graphics as he left them, custom, are kept.
    pilot->Restart();
    pilot->Wait(1);
    EXPECT_EQ(settings("localeSelected"), "en");
    EXPECT_FLOAT_EQ(settings("cameraSensitifitySet").get<float>(), 1.5f);
    EXPECT_EQ(settings("qualityPreset"), 3);
    EXPECT_FLOAT_EQ(drawing().RenderScale(), 0.25f);
    EXPECT_FLOAT_EQ(drawing().FarClipLimit(), 50);
    EXPECT_FLOAT_EQ(pilot->Read("ThirdPersonController.cameraLookSensitivity").get<float>(), 3.0f);
    pilot->Until([&] { return Text(*pilot, task) == taskInEnglish; }, 3, "the task tracker in English");
    Stage("restarted");

    // Deleting the saved game: two questions, then the game closes by itself, panel or no panel.
    pilot->Wait(3);
    pilot->Press("Escape");
    pilot->Until([&] { return Has(kPanel); }, 1, "the settings open again");
    pilot->Wait(0.5);
    EXPECT_FLOAT_EQ(pilot->Read(std::string(kGame) + "/Preset/Slider:UiSlider.value").get<float>(), 3)
        << "the preset shows custom";
    EXPECT_FLOAT_EQ(pilot->Read(std::string(kGame) + "/Resolution/Slider:UiSlider.value").get<float>(), 1);
    pilot->Click(std::string(kPanel) + "/Card/Body/Side/Delete");
    pilot->Until([&] { return Has(kQuestion); }, 1, "the first question");
    pilot->Wait(0.5);
    Stage("first-question");
    pilot->Click(std::string(kQuestion) + "/Card/Choice/Yes");
    pilot->Wait(0.5);
    ASSERT_TRUE(Has(kQuestion)) << "the second question";
    pilot->Click(std::string(kQuestion) + "/Card/Choice/Yes");
    pilot->Wait(0.2);
    Stage("deleting");
    pilot->Press("Escape");
    pilot->Until([&] { return !Has(kPanel); }, 1, "the settings closed");
    EXPECT_FALSE(pilot->Game().GetWorld().QuitRequested());
    pilot->Until([&] { return pilot->Game().GetWorld().QuitRequested(); }, 4, "the game closing by itself");

    // The next start is a new game: the name card, the starting money, the default settings.
    pilot->Restart();
    pilot->Wait(1);
    EXPECT_TRUE(Has("InsertPlayerName/Card/Field")) << "a new keeper is asked his name";
    EXPECT_EQ(pilot->Read("CurrencyManager.tr"), 15000);
    EXPECT_EQ(settings("localeSelected"), "id");
    EXPECT_EQ(settings("qualityPreset"), 1);
    EXPECT_FLOAT_EQ(drawing().RenderScale(), 1);
    Stage("new-game");
}

}  // namespace
}  // namespace journeys
