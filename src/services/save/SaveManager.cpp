/*
 * Gates saves and completes loads. A full save passes the checks in SaveAll, starts a routine that
 * waits for the end of the frame and there calls the storage component; settings take a shorter
 * way, straight into the preference store. For a load, StartLoadingData blocks saving, and the
 * balances, inventory and name must be in their fields before LoadedData passes them on and raises
 * the all-loaded signal. Both paths share isLoading_ and isActiveSaving, which SaveAll tests when
 * asked and the routine tests again before writing.
 */
#include "services/save/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/feedback/ScreenCanvasManager.h"
#include "foundation/core/player/PlayerManager.h"
#include "progression/PreferenceStore.h"
#include "services/save/GPGS_SaveGame.h"
#include "services/settings/SettingManager.h"

namespace TamrokCode {

namespace {

// Without a store the fallback comes back unchanged, so callers need no null check of their own.
float PreferenceFloat(std::string_view key, float fallback) {
    const engine::Preferences* store = PreferenceStore::Get();
    return store ? store->GetFloat(key, fallback) : fallback;
}

}  // namespace

void SaveManager::Describe(engine::Schema<SaveManager>& schema) {
    using Self = SaveManager;
    schema.Field("isSaveLoadDisable", &Self::isSaveLoadDisable)
        .Field("saveTimeCooldown", &Self::saveTimeCooldown)
        .Event("OnLoadedWithoutPlayerName", &Self::OnLoadedWithoutPlayerName)
        .Field("playerName", &Self::playerName)
        .Field("loaded_TR", &Self::loaded_TR)
        .Field("loaded_Diamond", &Self::loaded_Diamond)
        .Field("loaded_EquipedSkinID", &Self::loaded_EquipedSkinID)
        .Field("loaded_skinTokoBunga", &Self::loaded_skinTokoBunga)
        .Field("loaded_skinLoket", &Self::loaded_skinLoket)
        .Field("loaded_skinGerbang", &Self::loaded_skinGerbang)
        .Field("isSaving", &Self::isSaving)
        .Field("isActiveSaving", &Self::isActiveSaving)
        .Property("isLoading", &Self::IsLoading)
        .Operation("SaveAll", &Self::SaveAll)
        .Operation("SaveSetting", &Self::SaveSetting)
        .Operation("DisableSaving", &Self::DisableSaving)
        .Operation("EnableSaving", &Self::EnableSaving);
}

void SaveManager::OnCreate() {
    TRSingleton<SaveManager>::OnCreate();
    // The receiver role lasts as long as installation_ is held, so it is kept as a member, not a
    // local.
    installation_ = TRSave::Install(*this);
}

void SaveManager::OnStart() {
    // The timer is kept so that DisableSaving can cancel it; otherwise a disable during the first
    // seconds would be undone when the timer fires.
    activation_ = After(saveTimeCooldown, [this] { isActiveSaving = true; });
}

void SaveManager::OnSaveRequested(SaveRequest request) {
    switch (request) {
        case SaveRequest::Ordinary:
            SaveAll(false);
            return;
        case SaveRequest::Forced:
            SaveAll(true);
            return;
        // Settings skip the loading and cool-down checks of SaveAll and are refused only while
        // saving is inactive.
        case SaveRequest::Settings:
            SaveSetting();
            return;
    }
}

void SaveManager::SaveAll(bool isForcedToSave) {
    if (isSaveLoadDisable) return;
    if (!isActiveSaving) {
        engine::log::Warn("SAVING SETTING TIDAK AKTIF");
        return;
    }
    if (isLoading_) {
        engine::log::Debug("save refused: a load is under way");
        return;
    }
    // With the default of 3 seconds, an ordinary request 1 second after a save ends here, while a
    // forced one goes on.
    if (isSaving && !isForcedToSave) return;
    // A write still waiting for this frame's end serves later requests too: two forced saves in
    // one frame raise OnSaving twice but reach the storage once.
    if (!write_.Running()) write_ = Start(WriteAtEndOfFrame());
    isSaving = true;
    OnSaving.Raise();
    // Each save times its own cool-down: the first to end clears the flag.
    Run(engine::DelayedCall(saveTimeCooldown, [this] { isSaving = false; }));
}

engine::Routine SaveManager::WriteAtEndOfFrame() {
    // The state may have changed since SaveAll accepted the request, so loading and activation are
    // tested again; a DisableSaving later in the same frame thus drops the pending write.
    co_await engine::EndOfFrame();
    // A load that began meanwhile replaces what this save would have held.
    if (isLoading_ || !isActiveSaving) co_return;
    if (GPGS_SaveGame* store = GPGS_SaveGame::TryGetInstance())
        store->SaveGame();
    else
        engine::log::Warn("save dropped: the scene has no saved-game storage");
}

void SaveManager::SaveSetting() {
    if (!isActiveSaving) {
        engine::log::Warn("SAVING SETTING TIDAK AKTIF");
        return;
    }
    const SettingManager* settings = SettingManager::TryGetInstance();
    engine::Preferences* store = PreferenceStore::Get();
    if (!settings || !store) return;
    // The keys must match those LoadedData reads, or a stored value would silently give way to its
    // fallback. The locale is written here but not read there.
    store->SetString("setting_localeSetting", settings->localeSelected);
    store->SetFloat("setting_sensitivitySetting", settings->cameraSensitifitySet);
    store->SetInt("setting_qualitySetting", settings->qualityPreset);
    store->SetInt("setting_customRenderResolution", settings->customRenderResolution);
    store->SetInt("setting_customRenderQuality", settings->customRenderQuality);
    store->SetInt("setting_customRenderDistance", settings->customRenderDistance);
    store->Save();
}

void SaveManager::StartLoadingData() {
    isLoading_ = true;
    if (ScreenCanvasManager* screen = ScreenCanvasManager::TryGetInstance())
        screen->ScreenLoadingSaveData(true);
    engine::log::Info("Start Loading Data");
}

// The order matters: fallbacks first, then stored preferences over them, then the managers, and
// the signal last, so that its handlers find balances, inventory and name already handed over.
void SaveManager::LoadedData() {
    if (isSaveLoadDisable) return;
    if (ScreenCanvasManager* screen = ScreenCanvasManager::TryGetInstance())
        screen->ScreenLoadingSaveData(false);
    const engine::Preferences* store = PreferenceStore::Get();
    // What is not stored reads as the settings' defaults and, for the custom values, as they stand.
    if (const SettingManager* settings = SettingManager::TryGetInstance()) {
        loaded_sensitivitySetting = settings->GetDefaultCameraSensitifity();
        loaded_qualitySetting = settings->GetDefaultQualitySet();
        loaded_customRenderResolution = settings->customRenderResolution;
        loaded_customRenderQuality = settings->customRenderQuality;
        loaded_customRenderDistance = settings->customRenderDistance;
    }
    // The field is its own fallback: a missing key keeps the default set just above or, with no
    // settings manager, the value the field already had.
    loaded_sensitivitySetting = PreferenceFloat("setting_sensitivitySetting", loaded_sensitivitySetting);
    if (store) {
        loaded_qualitySetting = store->GetInt("setting_qualitySetting", loaded_qualitySetting);
        loaded_customRenderResolution =
            store->GetInt("setting_customRenderResolution", loaded_customRenderResolution);
        loaded_customRenderQuality = store->GetInt("setting_customRenderQuality", loaded_customRenderQuality);
        loaded_customRenderDistance =
            store->GetInt("setting_customRenderDistance", loaded_customRenderDistance);
    }
    loaded_upperEyelid = PreferenceFloat("upper_eyelid", 0.7f);
    loaded_lowerEyelid = PreferenceFloat("lower_eyelid", 0.7f);
    // Set here as well, so that a save requested by a manager or a signal handler is refused even
    // if StartLoadingData was not called first.
    isLoading_ = true;
    // The shared library's loaders cannot see this manager, so it hands them their part.
    if (CurrencyManager* money = CurrencyManager::TryGetInstance())
        money->ApplyLoadedBalances(loaded_TR, loaded_Diamond);
    // The inventory is made on demand; one made after the load would never hear of the saved items.
    InventoryManager::Instance().ApplyLoadedInventory(loaded_inventory);
    if (Player::PlayerManager* hub = Player::PlayerManager::instance().Get()) hub->SetPlayerName(playerName);
    TRSave::LoadedAll();
    // Cleared before the event below, so a handler that asks for a save is not turned away as if
    // the load were still running.
    isLoading_ = false;
    if (playerName.empty()) OnLoadedWithoutPlayerName.Raise();
}

// The setting and eyelid values stay as they are, since they come from the preference store and
// not from the saved document; LoadedData reads them anew.
void SaveManager::ForgetLoaded() {
    lastSaveTimestamp = 0;
    playerName.clear();
    loaded_TR = 0;
    loaded_Diamond = 0;
    loaded_inventory.clear();
    loaded_SkinInventory.clear();
    loaded_EquipedSkinID.clear();
    // Reset, not cleared: an absent list means no load has supplied one, which differs from a
    // loaded list with no entries. The stall's stock below follows the same rule.
    loaded_QuestStatus.reset();
    loaded_redeemCodeStatus.clear();
    loaded_lahatStatus.clear();
    loaded_pallbearerStatus.clear();
    loaded_lahanStatus.clear();
    loaded_WorkerStatus.clear();
    loaded_skinTokoBunga.clear();
    loaded_skinLoket.clear();
    loaded_skinGerbang.clear();
    loaded_stockTokoBunga.reset();
}

void SaveManager::DisableSaving() {
    isActiveSaving = false;
    // Only the start-up timer needs cancelling; a write already waiting sees the cleared flag and
    // ends by itself.
    activation_.Cancel();
}

void SaveManager::EnableSaving() {
    // Ends the start-up wait early, so the timer has nothing left to do.
    activation_.Cancel();
    isActiveSaving = true;
}

}  // namespace TamrokCode
