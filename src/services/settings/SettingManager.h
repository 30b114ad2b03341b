#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

/// The player's settings and their effect on the engine: the language, the look sensitivity, a graphics
/// preset and the three graphics values it stands for (quality level, render resolution, view distance),
/// and the frame-rate target. Kept across scene loads; a manager that comes with a later scene takes over
/// and the earlier one is destroyed. Every change asks TRSave for a settings write; a load applies what
/// the save manager read from the preferences.
class SettingManager : public TRSingleton<SettingManager> {
public:
    static void Describe(engine::Schema<SettingManager>& schema);
    /// Collects nothing yet: takes the defaults, sets the frame-rate target and listens for loads.
    void OnStart() override;

    /// Selects the language, remembers it, raises OnLocaleSet and asks for a settings write.
    void SetLanguage(const std::string& localId);
    /// Selects the engine's locale of that code (none when it has none; the code is kept all the same),
    /// asks for a settings write and keeps the code in the preference `prefsKey` at once.
    void SetLocale(const std::string& localId);
    void Load(const std::string& loadLocale) { SetLocale(loadLocale); }
    void SetCameraSensitifity(float percent);
    /// 0, 1, 2: the preset's three values, applied without notification; 3 (custom) keeps them. The preset
    /// is kept for the next load either way.
    void SetPresetQuality(float sliderValue);
    /// 0, 1, 2 set the engine's quality level that `qualityLevels` gives; the render scale stays as it is.
    void SetRenderQuality(float qualityIndex, bool withOutNotify);
    /// 0: 50 m, 2: 300 m, anything else 200 m, for every camera of the scene.
    void SetRenderDistance(float sliderValue, bool withOutNotify);
    /// 0: 1/8, 1: 1/4, 2: 1/2, anything else full resolution; chosen by the value passed in, while the
    /// rounded value is kept.
    void SetRenderResolution(float sliderValue, bool withOutNotify);
    /// Takes the loaded settings (out of range: the defaults) and applies them all.
    void LoadSettings();

    const std::string& GetDefaultLocal() const { return defaultLocalSet; }
    float GetDefaultCameraSensitifity() const { return defaultCameraSensitifity; }
    int GetDefaultQualitySet() const { return defaultQualitySet; }

    /// A slider's value to a whole number, halves to the even neighbour.
    static int RoundSlider(float value);
    /// Metres of view for a `customRenderDistance`.
    static float FarClipFor(int renderDistance);
    /// The render scale for a value given to SetRenderResolution.
    static float RenderScaleFor(float sliderValue);

    /// Frames per second aimed for, set when the manager first runs.
    int targetFPS = 60;
    /// Presets 0, 1 and 2: each entry is a value of the matching custom setting.
    std::vector<float> preset_RenderQuality{0, 1, 2};
    std::vector<float> preset_RenderResolution{2, 3, 3};
    std::vector<float> preset_RenderDistance{0, 2, 2};
    /// The engine's level (0 low, 1 medium, 2 high, 3 ultra) drawn at each of the game's quality
    /// levels 0, 1 and 2.
    std::vector<int> qualityLevels{0, 2, 3};
    std::string defaultLocalSet = "id";
    float defaultCameraSensitifity = 0.6f;
    int defaultQualitySet = 1;
    /// The sensitivities the panel offers; a stored one outside them reads as the default.
    float minCameraSensitifity = 0.1f;
    float maxCameraSensitifity = 1.5f;
    /// The preference that holds the language code.
    std::string prefsKey = "locale";

    std::string localeSelected;
    float cameraSensitifitySet = 0.6f;
    /// 0, 1, 2: the presets; 3: custom.
    int qualityPreset = 1;
    int customRenderResolution = 0;
    int customRenderQuality = 0;
    int customRenderDistance = 0;

    engine::EventSlot<std::string> OnLocaleSet;
    engine::EventSlot<float> OnCameraSensitifitySet;
    engine::EventSlot<int> OnCustomRenderQualitySet;
    engine::EventSlot<int> OnCustomRenderResolutionSet;
    engine::EventSlot<int> OnCustomRenderDistanceSet;

    static constexpr int kCustomPreset = 3;

protected:
    /// Registers this manager in place of an earlier one, which is destroyed, and keeps it across loads.
    void InitializeSingleton() override;

private:
    void SettingInitialization();
    /// The view distance reaches the current scene's cameras, those made later included.
    void ApplyRenderDistance() const;
    float PresetValue(const std::vector<float>& values, int preset) const;

    engine::Subscription loaded_;
};

}  // namespace TamrokCode
