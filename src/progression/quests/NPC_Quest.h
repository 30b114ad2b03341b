#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace TamrokCode {
class QuestDataSO;
class Interactable_NPC;
}  // namespace TamrokCode

namespace TamrokCode::Quest {

class VFX_QuestType;

/// A quest giver: while its quest is active it has a marker on the compass bar and, when asked, the
/// keeper's guide arrow, may pull the keeper into its dialogue, and shows the effect of its quest's
/// type; when the quest completes, the giver's object is deactivated. After every load it shows the
/// loaded state. The keeper's guide arrow also serves the coffin he carries: while he carries one it
/// points to the grave, and afterwards back to the giver.
class NPC_Quest : public engine::Component {
public:
    /// Metres in front of the giver where an automatic dialogue places the keeper.
    static constexpr float kDialogueDistance = 1.4f;
    /// Seconds the keeper takes to turn to the giver.
    static constexpr float kTurnSeconds = 0.3f;

    static void Describe(engine::Schema<NPC_Quest>& schema);
    void OnCreate() override;
    void OnStart() override;

    const TamrokCode::QuestDataSO* GetThisNPCQuest() const { return quest.Get(); }
    /// Nothing unless the quest is active: the compass marker (unless the quest is hidden from the
    /// panel) and, with `showUIGuideDistanceToPlayer`, the keeper's guide.
    void InitializeQuestActive();
    /// Places the keeper before the giver and starts its dialogue, when the quest asks for it.
    void AutoStartNPCDialog();
    /// Completes the giver's quest; for scene and dialogue bindings.
    void CompleteQuest();

    engine::Ref<Interactable_NPC> npc;
    bool showUIGuideDistanceToPlayer = false;
    bool customGuideDistanceSource = false;
    engine::Ref<engine::SceneObject> guideDistanceSource;
    bool isNeedToUpdateQuestStatus = true;
    engine::AssetRef<TamrokCode::QuestDataSO> quest;
    engine::Ref<VFX_QuestType> vfxQuestType;

private:
    void QuestClass_OnQuestTaken(const TamrokCode::QuestDataSO* taken);
    void QuestClass_OnQuestCompleted(const TamrokCode::QuestDataSO* completed);
    /// The loaded state: active shows the giver, completed deactivates it, otherwise it waits.
    void ShowLoadedState();
    void ShowEffect();
    engine::SceneObject* GuideTarget() const;
    void PointGuide();
    /// The keeper took up a coffin: the arrow stops pointing here, for the coffin's grave.
    void YieldGuide();

    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode::Quest
