#pragma once
// An interface without a window: a world built from a scene written in the test, the shipped theme,
// and the interface system laid out for a chosen screen size and fed input events by hand.

#include <nlohmann/json.hpp>

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

class UiScene {
public:
    explicit UiScene(engine::IVec2 screen = {1920, 1080})
        : loader(world, FRANGIPANI_SOURCE_CONTENT), ui(input, nullptr) {
        engine::ui::RegisterUiTypes();
        engine::LoadContext palette("content/palette.json");
        engine::SetPalette(engine::ReadContentJson(FRANGIPANI_SOURCE_CONTENT "/palette.json"), palette);
        engine::Assets::Get().Clear();
        engine::Assets::Get().Add(
            "ui/theme", engine::ReadContentJson(FRANGIPANI_SOURCE_CONTENT "/ui/theme.json"), "Theme");
        Resize(screen);
    }
    ~UiScene() { engine::Assets::Get().Clear(); }

    /// Builds `objects` (the JSON list of a scene's objects) into the world.
    void Load(const std::string& objects) {
        loader.LoadSceneJson(
            nlohmann::ordered_json::parse("{\"objects\": " + objects + "}", nullptr, true, true),
            "scenes/test.json");
        ui.Layout(input.WindowSize());
    }
    void Resize(engine::IVec2 screen) {
        input.Feed(engine::InputEvent::Resized(screen));
        ui.Layout(screen);
    }
    /// Hands the event to the interface first; true when the game's input received it.
    bool Send(const engine::InputEvent& event) {
        auto passed = ui.Filter(event);
        if (passed) input.Feed(*passed);
        return passed.has_value();
    }
    /// A new frame: fresh input, then a world frame of 1/60 s.
    void Frame() {
        input.BeginFrame();
        ui.BeginFrame();
        world.Frame(1.0f / 60.0f);
        ui.Layout(input.WindowSize());
    }
    engine::SceneObject& Object(const std::string& path) {
        engine::SceneObject* found = world.Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    template <typename T>
    T& Get(const std::string& path) {
        T* found = Object(path).GetComponent<T>();
        if (!found) throw std::runtime_error(path + " has no such component");
        return *found;
    }
    /// The centre of an element on screen, in pixels.
    engine::Vec2 Centre(const std::string& path) {
        return Get<engine::ui::UiRect>(path).ScreenArea().Center();
    }

    /// A click of the mouse at a screen point; true when the game's input received the press.
    bool Click(engine::Vec2 at) {
        Send(engine::InputEvent::MouseMove(at, {0, 0}));
        bool passed = Send(engine::InputEvent::ButtonDown("Left", at));
        Send(engine::InputEvent::ButtonUp("Left", at));
        return passed;
    }

    engine::World world;
    engine::ContentLoader loader;
    engine::Input input;
    engine::ui::UiSystem ui;
};

/// A canvas object of the reference size 1920 × 1080 holding `children` (a JSON list).
inline std::string Canvas(const std::string& children) {
    return R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": )" + children + "}]";
}

}  // namespace uitest
