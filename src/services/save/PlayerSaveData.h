#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/economy/ItemDataStatus.h"
#include "graveyard/graves/Lahat_Status.h"
#include "graveyard/registry/Lahan_Status.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/workers/WorkerStatus.h"
#include "progression/quests/QuestStatus.h"
#include "visitors/stall/ShopItemTokoBunga.h"

namespace TamrokCode {

/// The player's whole progress as one document: built afresh from the running managers for every save,
/// read into a new record for every load. Its JSON has seventeen keys, always all of them and always in
/// this order, compact.
struct PlayerSaveData {
    /// 100 ns ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
    /// The current UTC time in ticks of 100 ns since 0001-01-01.
    static int64_t UtcTicksNow();

    std::string playerName;
    int32_t tr = 0;
    int32_t diamond = 0;
    std::vector<ItemDataStatus> inventory;
    std::vector<ItemDataStatus> skinInventory;
    std::string skinEquippedID;
    /// The quest manager's own statuses when filled from the game.
    std::vector<std::shared_ptr<Quest::QuestStatus>> questStatuses;
    std::vector<std::string> statusRedeemCode;
    /// One per plot, in plot order.
    std::vector<Lahan_Status> allLahanStatus;
    /// One per grave, plot by plot, graves of a plot in their order.
    std::vector<Lahat_Status> allLahatStatus;
    /// One per pallbearer station, plot by plot.
    std::vector<Pallbearer_Status> allPallbear;
    std::string skinTokoBungaID;
    std::string skinLoketID;
    std::string skinGerbangID;
    /// The flower stall's shelves, in the stall's order.
    std::vector<ShopItemTokoBunga> stocksItemTokoBungas;
    /// The hired workers, in hiring order.
    std::vector<WorkerStatus> workerStatus;
    /// Ticks of 100 ns since 0001-01-01 UTC.
    int64_t lastSaveTimestamp = 0;

    /// Fills this new document from the running managers. A manager that is missing leaves its keys
    /// empty with a warning; a step that fails, or a missing graveyard registry, is logged and makes the
    /// filling fail: false, and the document must not be stored, since it would lose what was left out.
    bool PopulateFromGameManager();
    /// Hands this loaded document to the save manager and completes the load. Records that name items,
    /// skins or quests the game does not know are checked first: an unknown item or quest costs only its
    /// record, an unknown or misplaced skin falls back to the slot's default.
    void ApplyToGameManager();

    /// Compact JSON, the seventeen keys in order.
    std::string ToJson() const;
    /// Reads a document. A text that is not JSON, not an object, or lacks a key or has one of the wrong
    /// type is no document: nothing, with the reason in `error`. A record of the wrong shape or out of
    /// range costs only itself; levels are held within 0 to 4 and balances at 0 or more (warnings).
    static std::optional<PlayerSaveData> FromJson(std::string_view text, std::string& error);
};

}  // namespace TamrokCode
