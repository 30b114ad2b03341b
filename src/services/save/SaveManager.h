#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "graveyard/graves/Lahat_Status.h"
#include "graveyard/registry/Lahan_Status.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/workers/WorkerStatus.h"
#include "progression/quests/QuestStatus.h"
#include "visitors/stall/ShopItemTokoBunga.h"

namespace TamrokCode {

/// Decides whether a save may happen and has the storage write it at the end of the frame; holds every
/// value of the last load until the managers have copied it, and raises the all-loaded signal.
/// Installs itself as the receiver of TRSave's requests while it exists.
class SaveManager : public TRSingleton<SaveManager>, public SaveTarget {
public:
    static void Describe(engine::Schema<SaveManager>& schema);
    void OnCreate() override;
    void OnStart() override;

    void OnSaveRequested(SaveRequest request) override;
    /// Asks for a save of the whole document. Refused while saving is off or a load is under way; an
    /// ordinary save is also dropped while the previous one is less than `saveTimeCooldown` old. A save
    /// that goes ahead raises OnSaving and is written once, at the end of the frame, whatever else was
    /// asked for in that frame, so that it holds the whole of what the frame did.
    void SaveAll(bool isForcedToSave);
    /// Writes the settings manager's values to the preference store; refused while saving is off.
    void SaveSetting();
    /// A load has begun: the loading overlay is shown, and nothing is saved until it completes.
    void StartLoadingData();
    /// Completes a load: hides the overlay, reads the settings, hands the balances, the inventory and
    /// the keeper's name to their managers and raises TRSave::OnLoadedAll; saving is allowed again once
    /// every handler has returned.
    void LoadedData();
    /// Empties every loaded value, as at creation: a new game loads nothing of an earlier one.
    void ForgetLoaded();
    /// Stops every save until the scene is loaded again (the delete-save confirmations).
    void DisableSaving();
    /// Allows saving again at once: a deletion that failed leaves the game as it was.
    void EnableSaving();
    /// From StartLoadingData until LoadedData has raised the all-loaded signal.
    bool IsLoading() const { return isLoading_; }
    /// A save has gone ahead and waits for the end of the frame.
    bool IsWritePending() const { return write_.Running(); }

    /// A development switch: no save happens and a load stops before it completes.
    bool isSaveLoadDisable = false;
    /// Seconds saving stays refused after the manager first runs, and the length of the cool-down after
    /// each save.
    float saveTimeCooldown = 3;
    /// A save went ahead less than one cool-down ago.
    bool isSaving = false;
    /// Raised when a save goes ahead; the saving indicator listens.
    engine::Event<> OnSaving;
    /// Saving is allowed: from `saveTimeCooldown` seconds after the first run until DisableSaving.
    bool isActiveSaving = false;
    /// Ticks of 100 ns since 0001-01-01 UTC.
    int64_t lastSaveTimestamp = 0;
    std::string playerName;
    int loaded_TR = 0;
    int loaded_Diamond = 0;
    std::vector<ItemDataStatus> loaded_inventory;
    std::vector<ItemDataStatus> loaded_SkinInventory;
    std::string loaded_EquipedSkinID;
    /// Absent until a load hands a list over.
    std::shared_ptr<std::vector<std::shared_ptr<Quest::QuestStatus>>> loaded_QuestStatus;
    float loaded_sensitivitySetting = 0.6f;
    int loaded_qualitySetting = 1;
    int loaded_customRenderResolution = 0;
    int loaded_customRenderQuality = 0;
    int loaded_customRenderDistance = 0;
    std::vector<std::string> loaded_redeemCodeStatus;
    std::vector<Lahat_Status> loaded_lahatStatus;
    std::vector<Pallbearer_Status> loaded_pallbearerStatus;
    std::vector<Lahan_Status> loaded_lahanStatus;
    std::vector<WorkerStatus> loaded_WorkerStatus;
    float loaded_upperEyelid = 0.7f;
    float loaded_lowerEyelid = 0.7f;
    std::string loaded_skinTokoBunga;
    std::string loaded_skinLoket;
    std::string loaded_skinGerbang;
    /// The flower stall's shelves; absent until a load hands a list over.
    std::optional<std::vector<ShopItemTokoBunga>> loaded_stockTokoBunga;
    /// Raised after a load that brought no keeper's name: a new keeper is to be named.
    engine::EventSlot<> OnLoadedWithoutPlayerName;

private:
    engine::Routine WriteAtEndOfFrame();

    SaveInstallation installation_;
    engine::Task activation_;
    engine::Task write_;
    bool isLoading_ = false;
};

}  // namespace TamrokCode
