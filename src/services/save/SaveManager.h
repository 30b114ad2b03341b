#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "graveyard/graves/Lahat_Status.h"
#include "graveyard/registry/Lahan_Status.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "progression/quests/QuestStatus.h"

namespace TamrokCode {

/// Holds every value of the last load until the managers have copied it, and raises the all-loaded
/// signal. With nothing stored yet, every load is a new game with the scene's starting values.
class SaveManager : public TRSingleton<SaveManager> {
public:
    /// Seconds after the scene starts before its saved game is loaded.
    static constexpr float kLoadDelay = 0.5f;

    static void Describe(engine::Schema<SaveManager>& schema);
    void OnStart() override;

    /// Shows the loading overlay.
    void StartLoadingData();
    /// Completes a load: hides the overlay, reads the settings, raises TRSave::OnLoadedAll.
    void LoadedData();
    /// A new game: the scene's starting balances, the registry's default building skins and no other
    /// saved value, then the all-loaded signal.
    void LoadForDefaultValue();

    /// A development switch: a load stops before it completes.
    bool isSaveLoadDisable = false;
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
    float loaded_upperEyelid = 0.7f;
    float loaded_lowerEyelid = 0.7f;
    std::string loaded_skinTokoBunga;
    std::string loaded_skinLoket;
    std::string loaded_skinGerbang;

private:
    engine::Task loading_;
};

}  // namespace TamrokCode
