#include "services/save/SaveManager.h"

#include <chrono>

#include "engine/core/Log.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/feedback/ScreenCanvasManager.h"
#include "foundation/data/ItemData.h"
#include "graveyard/registry/KuburanManager.h"
#include "progression/PreferenceStore.h"

namespace TamrokCode {

namespace {
/// 100 ns ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

int64_t UtcTicksNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

std::string SkinId(const engine::AssetRef<ItemData_Skin>& skin) {
    return skin ? skin->itemID : std::string();
}

float PreferenceFloat(std::string_view key, float fallback) {
    const std::string stored = PreferenceStore::GetString(key);
    if (stored.empty()) return fallback;
    try {
        return std::stof(stored);
    } catch (const std::exception&) {
        return fallback;
    }
}
}  // namespace

void SaveManager::Describe(engine::Schema<SaveManager>& schema) {
    schema.Field("isSaveLoadDisable", &SaveManager::isSaveLoadDisable)
        .Field("playerName", &SaveManager::playerName)
        .Field("loaded_TR", &SaveManager::loaded_TR)
        .Field("loaded_Diamond", &SaveManager::loaded_Diamond)
        .Field("loaded_EquipedSkinID", &SaveManager::loaded_EquipedSkinID)
        .Field("loaded_skinTokoBunga", &SaveManager::loaded_skinTokoBunga)
        .Field("loaded_skinLoket", &SaveManager::loaded_skinLoket)
        .Field("loaded_skinGerbang", &SaveManager::loaded_skinGerbang)
        .Operation("LoadForDefaultValue", &SaveManager::LoadForDefaultValue);
}

void SaveManager::OnStart() {
    loading_ = Start(
        WaitForSecondsHelper::WaitForSecondsWithCallback(kLoadDelay, [this] { LoadForDefaultValue(); }));
}

void SaveManager::StartLoadingData() {
    if (ScreenCanvasManager* screen = ScreenCanvasManager::TryGetInstance())
        screen->ScreenLoadingSaveData(true);
    engine::log::Info("Start Loading Data");
}

void SaveManager::LoadedData() {
    if (isSaveLoadDisable) return;
    if (ScreenCanvasManager* screen = ScreenCanvasManager::TryGetInstance())
        screen->ScreenLoadingSaveData(false);
    loaded_sensitivitySetting = PreferenceFloat("setting_sensitivitySetting", 0.6f);
    loaded_qualitySetting = PreferenceStore::GetInt("setting_qualitySetting", 1);
    loaded_customRenderResolution =
        PreferenceStore::GetInt("setting_customRenderResolution", loaded_customRenderResolution);
    loaded_customRenderQuality =
        PreferenceStore::GetInt("setting_customRenderQuality", loaded_customRenderQuality);
    loaded_customRenderDistance =
        PreferenceStore::GetInt("setting_customRenderDistance", loaded_customRenderDistance);
    loaded_upperEyelid = PreferenceFloat("upper_eyelid", 0.7f);
    loaded_lowerEyelid = PreferenceFloat("lower_eyelid", 0.7f);
    TRSave::LoadedAll();
}

void SaveManager::LoadForDefaultValue() {
    StartLoadingData();
    lastSaveTimestamp = UtcTicksNow();
    playerName.clear();
    if (const CurrencyManager* money = CurrencyManager::TryGetInstance()) {
        loaded_TR = money->tr;
        loaded_Diamond = money->diamond;
    }
    if (const KuburanManager* registry = KuburanManager::TryGetInstance()) {
        loaded_skinTokoBunga = SkinId(registry->defaultSkinTokoBunga);
        loaded_skinLoket = SkinId(registry->defaultSkinLoket);
        loaded_skinGerbang = SkinId(registry->defaultSkinGerbang);
    }
    LoadedData();
}

}  // namespace TamrokCode
