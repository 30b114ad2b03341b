#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/NPCProfileSO.h"
#include "foundation/data/QuestDataSO.h"
#include "foundation/data/RewardData.h"
#include "foundation/data/ShopData.h"

namespace TamrokCode {

/// Developer shortcuts through the game's ordinary operations, each bound to a button of the
/// developer panel.
class DebugGameplay : public engine::Component {
public:
    /// How far along the world's forward axis from the first grave the player is put when no grave
    /// is flat, in metres.
    static constexpr float kBesideGraveMetres = 2;
    static constexpr float kSpeedStep = 10;

    static void Describe(engine::Schema<DebugGameplay>& schema);

    /// Completes every taken quest that is not completed yet.
    void CompleteCurrentQuest();
    void CompleteTutorial();
    void CoOmpleteQuestChapter1();
    /// Asks once, then deletes the save, every preference and closes the game.
    void DeleteSave();
    /// The player uses the first flat grave; with none, he is put beside the first grave instead.
    void InteractGali();
    void InteractLoket();
    void InteractTokoBunga();
    void AddTR(int amount);
    void AddDiamond(int amount);
    void IncreasePlayerMoveSpeed();
    /// No lower limit: a speed below zero walks backwards.
    void DecreasePlayerMoveSpeed();
    /// Ten of `item`; a full inventory refuses it with its own notice.
    void AddItem(engine::AssetRef<ItemData> item);
    void OpenInventoryFull();
    void OpenShop();
    void GetReward();
    void OpenRedeemCode();
    void OpenChangeSkin();
    void OpenGraveLedger();

    engine::AssetRef<ShopData> shopDataDummy;
    engine::AssetRef<NPCProfileSO> npcShopProfileDummy;
    std::vector<RewardData> debugGetReward;
    engine::AssetRef<QuestDataSO> completedQuestTutorial;
    engine::AssetRef<QuestDataSO> completedQuestChapter1;

private:
    void ChangePlayerMoveSpeed(float by, const char* message);

    engine::Subscription deletionFinished_;
};

}  // namespace TamrokCode
