/*
 * Holds the current settings, applies them to the localization and the renderer, and asks TRSave
 * to store them. A TRSave load event runs LoadSettings, which fills the fields with checked values
 * and then has SettingInitialization push them through the public setters. The graphics setters
 * round the value, return early when it equals the stored field, and otherwise store it, ask for a
 * write and raise their event unless told not to. A preset is a shorthand that calls those three
 * setters silently.
 */
#include "services/settings/SettingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/Localization.h"
#include "foundation/core/TRSave.h"
#include "progression/PreferenceStore.h"
#include "services/save/SaveManager.h"

namespace TamrokCode {

namespace {

constexpr int kHighestQualityLevel = 2;
constexpr int kHighestResolution = 3;
constexpr int kHighestDistance = 2;
constexpr int kHighestEngineLevel = static_cast<int>(engine::render::RenderQuality::Ultra);

// Both ends count as inside; negative values, such as the -1 that PresetValue gives for a missing
// entry, are outside.
bool Within(int value, int highest) {
    return value >= 0 && value <= highest;
}

/// The language is one of those the string tables offer.
bool KnownLocale(const std::string& code) {
    return engine::text::Localization::Get().FindLocale(code) != nullptr;
}

}  // namespace

void SettingManager::Describe(engine::Schema<SettingManager>& schema) {
    using Self = SettingManager;
    schema.Field("targetFPS", &Self::targetFPS)
        .Field("preset_RenderQuality", &Self::preset_RenderQuality)
        .Field("preset_RenderResolution", &Self::preset_RenderResolution)
        .Field("preset_RenderDistance", &Self::preset_RenderDistance)
        .Field("qualityLevels", &Self::qualityLevels)
        .Field("defaultLocalSet", &Self::defaultLocalSet)
        .Field("defaultCameraSensitifity", &Self::defaultCameraSensitifity)
        .Field("defaultQualitySet", &Self::defaultQualitySet)
        .Field("minCameraSensitifity", &Self::minCameraSensitifity)
        .Field("maxCameraSensitifity", &Self::maxCameraSensitifity)
        .Field("prefsKey", &Self::prefsKey)
        .Field("localeSelected", &Self::localeSelected)
        .Field("cameraSensitifitySet", &Self::cameraSensitifitySet)
        .Field("qualityPreset", &Self::qualityPreset)
        .Field("customRenderResolution", &Self::customRenderResolution)
        .Field("customRenderQuality", &Self::customRenderQuality)
        .Field("customRenderDistance", &Self::customRenderDistance)
        .Event("OnLocaleSet", &Self::OnLocaleSet)
        .Event("OnCameraSensitifitySet", &Self::OnCameraSensitifitySet)
        .Event("OnCustomRenderQualitySet", &Self::OnCustomRenderQualitySet)
        .Event("OnCustomRenderResolutionSet", &Self::OnCustomRenderResolutionSet)
        .Event("OnCustomRenderDistanceSet", &Self::OnCustomRenderDistanceSet)
        .Operation("SetLanguage", &Self::SetLanguage)
        .Operation("SetLocale", &Self::SetLocale)
        .Operation("Load", &Self::Load)
        .Operation("SetCameraSensitifity", &Self::SetCameraSensitifity)
        .Operation("SetPresetQuality", &Self::SetPresetQuality)
        .Operation("SetRenderQuality", &Self::SetRenderQuality)
        .Operation("SetRenderDistance", &Self::SetRenderDistance)
        .Operation("SetRenderResolution", &Self::SetRenderResolution);
}

void SettingManager::InitializeSingleton() {
    SettingManager* earlier = TryGetInstance();
    if (earlier && earlier != this) earlier->Object().Destroy();
    Register(this);
    Object().MarkPersistent();
}

// The defaults for sensitivity and preset stand in until TRSave reports a load, when LoadSettings
// can replace them.
void SettingManager::OnStart() {
    cameraSensitifitySet = defaultCameraSensitifity;
    qualityPreset = defaultQualitySet;
    if (engine::Engine* engine = engine::Engine::Current()) engine->SetFrameRateTarget(targetFPS);
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] { LoadSettings(); });
}

int SettingManager::RoundSlider(float value) {
    // With the default rounding mode 0.5 gives 0, while 1.5 and 2.5 both give 2.
    return static_cast<int>(std::nearbyint(value));
}

float SettingManager::FarClipFor(int renderDistance) {
    switch (renderDistance) {
        case 0:
            return 50;
        case 2:
            return 300;
        default:
            return 200;
    }
}

// The comparisons are exact, so only 0, 1 and 2 themselves pick a reduced scale; 1.5 gives full
// scale.
float SettingManager::RenderScaleFor(float sliderValue) {
    if (sliderValue == 0) return 0.125f;
    if (sliderValue == 1) return 0.25f;
    if (sliderValue == 2) return 0.5f;
    return 1;
}

void SettingManager::SetLanguage(const std::string& localId) {
    SetLocale(localId);
    localeSelected = localId;
    // SetLocale does not raise this event, so a caller that needs listeners told must come through
    // SetLanguage.
    OnLocaleSet.Raise(localId);
    TRSave::SaveSetting();
}

void SettingManager::SetLocale(const std::string& localId) {
    if (!engine::text::Localization::Get().Select(localId))
        engine::log::Warn("no locale \"{}\" is offered; the language stays as it is", localId);
    // Stored even when Select refused it; LoadSettings checks the code against the offered locales
    // and goes back to defaultLocalSet if it is unknown.
    localeSelected = localId;
    TRSave::SaveSetting();
    PreferenceStore::SetStringAndSave(prefsKey, localeSelected);
}

void SettingManager::SetCameraSensitifity(float percent) {
    cameraSensitifitySet = percent;
    OnCameraSensitifitySet.Raise(percent);
    TRSave::SaveSetting();
}

// The number is stored before it is checked, so custom and unknown presets are kept too, but
// neither touches the three graphics values. With the default tables, preset 1 gives quality 1,
// distance 2 and resolution 3: engine level 2, a 300 m view and full scale.
void SettingManager::SetPresetQuality(float sliderValue) {
    qualityPreset = RoundSlider(sliderValue);
    TRSave::SaveSetting();
    if (qualityPreset == kCustomPreset) return;
    if (!Within(qualityPreset, kCustomPreset - 1)) {
        engine::log::Warn("graphics preset {} has no values", qualityPreset);
        return;
    }
    SetRenderQuality(PresetValue(preset_RenderQuality, qualityPreset), true);
    SetRenderDistance(PresetValue(preset_RenderDistance, qualityPreset), true);
    SetRenderResolution(PresetValue(preset_RenderResolution, qualityPreset), true);
}

// Gives -1 when the table is too short for the preset. Only the upper bound is tested, so the
// preset must not be negative.
float SettingManager::PresetValue(const std::vector<float>& values, int preset) const {
    return preset < static_cast<int>(values.size()) ? values[static_cast<size_t>(preset)] : -1.0f;
}

void SettingManager::SetRenderQuality(float qualityIndex, bool withOutNotify) {
    const int n = RoundSlider(qualityIndex);
    if (n == customRenderQuality) return;
    customRenderQuality = n;
    // A value outside 0 to 2, or one with no entry in qualityLevels, is stored but leaves the
    // engine's level as it was. The entry itself is clamped: with the default table 1 gives level
    // 2, and an entry of 7 would give Ultra.
    if (Within(n, kHighestQualityLevel) && n < static_cast<int>(qualityLevels.size()))
        if (engine::render::SceneRenderer* renderer = engine::render::SceneRenderer::Current())
            renderer->SetQuality(static_cast<engine::render::RenderQuality>(
                std::clamp(qualityLevels[static_cast<size_t>(n)], 0, kHighestEngineLevel)));
    engine::log::Info("Render Quality Set: {}", n);
    // The engine keeps the render scale apart from the quality level, so a new level draws at the
    // resolution already chosen.
    SetRenderResolution(static_cast<float>(customRenderResolution), false);
    TRSave::SaveSetting();
    if (!withOutNotify) OnCustomRenderQualitySet.Raise(n);
}

void SettingManager::SetRenderDistance(float sliderValue, bool withOutNotify) {
    const int n = RoundSlider(sliderValue);
    if (n == customRenderDistance) return;
    customRenderDistance = n;
    engine::log::Warn("Render Distance: {}", n);
    ApplyRenderDistance();
    TRSave::SaveSetting();
    if (!withOutNotify) OnCustomRenderDistanceSet.Raise(n);
}

void SettingManager::ApplyRenderDistance() const {
    if (engine::render::SceneRenderer* renderer = engine::render::SceneRenderer::Current())
        renderer->SetFarClipLimit(FarClipFor(customRenderDistance));
}

void SettingManager::SetRenderResolution(float sliderValue, bool withOutNotify) {
    const int n = RoundSlider(sliderValue);
    if (n == customRenderResolution) return;
    customRenderResolution = n;
    if (engine::render::SceneRenderer* renderer = engine::render::SceneRenderer::Current())
        renderer->SetRenderScale(RenderScaleFor(sliderValue));
    TRSave::SaveSetting();
    if (!withOutNotify) OnCustomRenderResolutionSet.Raise(n);
}

// The language comes straight from the preferences, the other settings from what SaveManager has
// loaded, so that manager must have read its values before this runs. Without one, the fields keep
// what they held and are still applied.
void SettingManager::LoadSettings() {
    engine::log::Debug("LOAD SETTINGGG");
    localeSelected = PreferenceStore::GetString(prefsKey, defaultLocalSet);
    if (!KnownLocale(localeSelected)) localeSelected = defaultLocalSet;
    if (const SaveManager* save = SaveManager::TryGetInstance()) {
        const float sensitivity = save->loaded_sensitivitySetting;
        // Both limits are tested for being inside, so NaN fails as well and gives the default.
        // With the default limits 2.0 reads as 0.6.
        cameraSensitifitySet = sensitivity >= minCameraSensitifity && sensitivity <= maxCameraSensitifity
                                   ? sensitivity
                                   : defaultCameraSensitifity;
        qualityPreset = Within(save->loaded_qualitySetting, kCustomPreset) ? save->loaded_qualitySetting
                                                                           : defaultQualitySet;
        // A custom value out of range reads as the default preset's.
        auto custom = [&](int loaded, int highest, const std::vector<float>& preset) {
            // With the defaults, a loaded resolution of 4 is above 3, so entry 1 of
            // preset_RenderResolution is used, which is 3.
            return Within(loaded, highest) ? loaded : RoundSlider(PresetValue(preset, defaultQualitySet));
        };
        customRenderResolution =
            custom(save->loaded_customRenderResolution, kHighestResolution, preset_RenderResolution);
        customRenderQuality =
            custom(save->loaded_customRenderQuality, kHighestQualityLevel, preset_RenderQuality);
        customRenderDistance =
            custom(save->loaded_customRenderDistance, kHighestDistance, preset_RenderDistance);
        engine::log::Debug("SET LOAD SETTINGGG");
    } else {
        engine::log::Warn("SET LOAD CATCHED: no save manager holds the loaded settings");
    }
    SettingInitialization();
    engine::log::Debug("Setting load belum, migrasi ke pLAYER PERFS");
}

// Must run after the fields are filled. The preset goes before the custom values are read, so
// presets 0 to 2 overwrite what was loaded and custom keeps it: under the default tables, preset 0
// with a loaded quality of 2 ends at quality 0.
void SettingManager::SettingInitialization() {
    SetLanguage(localeSelected);
    OnCameraSensitifitySet.Raise(cameraSensitifitySet);
    TRSave::SaveSetting();
    SetPresetQuality(static_cast<float>(qualityPreset));
    // Applied again even when unchanged: the engine may hold other values than these fields.
    const int quality = customRenderQuality;
    // -1 matches no valid level, so the early return for an unchanged value is not taken; distance
    // and resolution below do the same. Passing false raises each event, which the silent preset
    // step did not.
    customRenderQuality = -1;
    SetRenderQuality(static_cast<float>(quality), false);
    const int distance = customRenderDistance;
    customRenderDistance = -1;
    SetRenderDistance(static_cast<float>(distance), false);
    const int resolution = customRenderResolution;
    customRenderResolution = -1;
    SetRenderResolution(static_cast<float>(resolution), false);
    engine::log::Debug("SET SETTINGGG Load Initialize");
}

}  // namespace TamrokCode
