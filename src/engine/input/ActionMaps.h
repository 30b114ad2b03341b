#pragma once
// Named actions read from a content file, grouped in maps that the game enables and disables as its
// input mode changes. Actions of disabled maps read as idle.
//
//   {
//     "maps": {
//       "Player": {
//         "actions": {
//           "Jump": { "type": "button", "keys": ["Space"] },
//           "Throw": { "type": "button", "buttons": ["Left"] },
//           "Throttle": { "type": "axis", "negative": ["S"], "positive": ["W"] },
//           "Move": { "type": "vector", "up": ["W"], "down": ["S"], "left": ["A"], "right": ["D"] },
//           "Look": { "type": "vector", "source": "mouse delta", "scale": 0.1 }
//         }
//       }
//     }
//   }
//
// An axis may add "source": "wheel" (the wheel's Y); a vector may add "source": "mouse delta" or
// "wheel" to its keys. "scale" multiplies the source.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Input;

enum class ActionType { Button, Axis, Vector };

class Action {
public:
    const std::string& Name() const { return name_; }
    ActionType Type() const { return type_; }

    /// A button is held while a binding is; an axis or vector while its value is not zero.
    bool IsHeld() const;
    /// Became held this frame; a button tapped within one frame reads as pressed and released.
    bool WasPressed() const;
    bool WasReleased() const;
    /// A button's 0 or 1; an axis in -1..1 from its keys, plus its source; a vector's length.
    float Value() const;
    /// A vector's value: keys give at most length 1, plus the source (pixels or wheel steps times
    /// scale). Buttons and axes give (Value(), 0).
    Vec2 Vector() const;

    /// Adds an on-screen control's value to the bindings' until cleared: 1 holds a button, an axis
    /// takes the float, a vector the Vec2. A change that holds or lets go reports a press or release.
    void SetVirtual(float value) { SetVirtual(Vec2{value, 0}); }
    void SetVirtual(Vec2 value);
    void ClearVirtual() { SetVirtual(Vec2{}); }

private:
    friend class ActionMaps;
    friend class ActionReader;
    enum class Source { None, MouseDelta, Wheel };

    bool HeldRegardless() const;
    Vec2 VectorRegardless() const;
    void Update(const Input& input);

    std::string name_;
    ActionType type_ = ActionType::Button;
    const bool* mapEnabled_ = nullptr;
    std::vector<std::string> keys_, buttons_;            ///< Button bindings.
    std::vector<std::string> negative_, positive_;       ///< Axis keys.
    std::vector<std::string> up_, down_, left_, right_;  ///< Vector keys.
    Source source_ = Source::None;
    Vec2 scale_{1};

    Vec2 bound_{};
    bool boundHeld_ = false;
    Vec2 virtual_{};
    bool wasHeld_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

class ActionMaps {
public:
    explicit ActionMaps(const Input& input);
    ~ActionMaps();
    ActionMaps(const ActionMaps&) = delete;
    ActionMaps& operator=(const ActionMaps&) = delete;

    /// Reads the maps from a content file (comments allowed), replacing any read before; `shownAs`
    /// names it in messages (the path when empty). Throws EngineError listing every mistake as
    /// "file: place: cause". All maps start disabled.
    void LoadFile(const std::filesystem::path& path, const std::string& shownAs = {});
    void LoadText(std::string_view text, const std::string& file);

    /// Reads the bindings once a frame, after the frame's events were fed to the input.
    void Update();

    /// A map enabled during a frame sees only what happens after; it reports no earlier press.
    void Enable(std::string_view map);
    void Disable(std::string_view map);
    /// Enables exactly these maps.
    void EnableOnly(std::initializer_list<std::string_view> maps);
    bool IsEnabled(std::string_view map) const;

    /// Throws EngineError naming the file when the map or action does not exist. The reference lives
    /// until the next load.
    Action& Get(std::string_view map, std::string_view action);
    std::vector<std::string> MapNames() const;

private:
    friend class ActionReader;
    struct Map;

    Map& Find(std::string_view map) const;

    const Input& input_;
    std::string file_ = "(no input file read)";
    std::vector<std::unique_ptr<Map>> maps_;
};

}  // namespace engine
