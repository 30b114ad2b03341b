/*
 * Ties a scene object to one quest and shows that quest's state through an effect, a compass
 * marker, a guide arrow and, if the quest asks for it, a dialogue that opens by itself.
 * InitializeQuestActive, AutoStartNPCDialog and ShowEffect run in that order at the start, when
 * the quest is taken, or when a load finds it active. Completing the quest turns the effect off
 * and hides the object. The arrow belongs to the player and is shared, so PointGuide first asks
 * whether it is free, and YieldGuide hides it only while it points at this object's target.
 */
#include "progression/quests/NPC_Quest.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/data/QuestDataSO.h"
#include "foundation/ui/UIGuideDistance.h"
#include "player/PlayerTransformClass.h"
#include "progression/dialogue/Interactable_NPC.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestCompassManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/VFX_QuestType.h"

namespace TamrokCode::Quest {

void NPC_Quest::Describe(engine::Schema<NPC_Quest>& schema) {
    using Self = NPC_Quest;
    schema.Field("npc", &Self::npc)
        .Field("showUIGuideDistanceToPlayer", &Self::showUIGuideDistanceToPlayer)
        .Field("customGuideDistanceSource", &Self::customGuideDistanceSource)
        .Field("guideDistanceSource", &Self::guideDistanceSource)
        .Field("isNeedToUpdateQuestStatus", &Self::isNeedToUpdateQuestStatus)
        .Field("quest", &Self::quest)
        .Field("vfxQuestType", &Self::vfxQuestType)
        .Operation("InitializeQuestActive", &Self::InitializeQuestActive)
        .Operation("AutoStartNPCDialog", &Self::AutoStartNPCDialog)
        .Operation("CompleteQuest", &Self::CompleteQuest);
}

void NPC_Quest::OnCreate() {
    if (!npc) npc = engine::Ref<Interactable_NPC>(GetComponent<Interactable_NPC>());
}

void NPC_Quest::OnStart() {
    // With the flag set, the object stays without an effect until its quest is taken; otherwise
    // the quest is shown at once.
    if (isNeedToUpdateQuestStatus) {
        if (VFX_QuestType* vfx = vfxQuestType.Get()) vfx->DisableAll();
        subscriptions_ += QuestClass::OnQuestTaken.Subscribe(
            [this](const TamrokCode::QuestDataSO* q) { QuestClass_OnQuestTaken(q); });
    } else {
        InitializeQuestActive();
        AutoStartNPCDialog();
        ShowEffect();
    }
    subscriptions_ += QuestClass::OnQuestCompleted.Subscribe(
        [this](const TamrokCode::QuestDataSO* q) { QuestClass_OnQuestCompleted(q); });
    subscriptions_ += QuestManager::OnQuestStatusesLoaded.Subscribe([this] { ShowLoadedState(); });
    // The arrow gives way while a body is carried and returns on release, provided the quest is
    // still active.
    subscriptions_ += Input::PlayerInputClass::OnPlayerHoldJenazah.Subscribe([this](bool holding) {
        if (holding)
            YieldGuide();
        else if (showUIGuideDistanceToPlayer && QuestClass::IsQuestActive(quest.Get()))
            PointGuide();
    });
}

void NPC_Quest::InitializeQuestActive() {
    const TamrokCode::QuestDataSO* asset = quest.Get();
    // Serves as the null guard as well: the lines below read asset unchecked and rely on a null
    // quest not counting as active.
    if (!QuestClass::IsQuestActive(asset)) return;
    // A quest hidden from the panel gets no compass marker, but the arrow below can still point to
    // it.
    if (!asset->isHideFromQuestPanel)
        QuestCompassManager::Instance().SetTransformQuest(Object().Self(), asset->questType);
    if (showUIGuideDistanceToPlayer) PointGuide();
}

void NPC_Quest::PointGuide() {
    engine::Ref<Player::PlayerManager> player = Player::PlayerManager::instance();
    UIGuideDistance* guide = player ? player->questUIGuideDistance.Get() : nullptr;
    if (!guide || !QuestManager::IsQuestGuideFree()) return;
    engine::SceneObject* target = GuideTarget();
    guide->SetGuideDistance(target ? target->Self() : engine::Ref<engine::SceneObject>(), {}, true);
}

engine::SceneObject* NPC_Quest::GuideTarget() const {
    // The flag alone decides: with a custom source wanted but not set, the result is nullptr and
    // not this object.
    return customGuideDistanceSource ? guideDistanceSource.Get() : &Object();
}

void NPC_Quest::YieldGuide() {
    engine::Ref<Player::PlayerManager> player = Player::PlayerManager::instance();
    UIGuideDistance* guide = player ? player->questUIGuideDistance.Get() : nullptr;
    const engine::SceneObject* target = GuideTarget();
    // Only the arrow goes: a warning that no grave is ready may already be up for the coffin.
    if (guide && target && guide->targetTransform == target->Self()) guide->Object().SetActive(false);
}

void NPC_Quest::AutoStartNPCDialog() {
    const TamrokCode::QuestDataSO* asset = quest.Get();
    Interactable_NPC* speaker = npc.Get();
    if (!speaker || !asset || !asset->isAutoStartDialog) return;
    engine::Ref<Player::PlayerManager> player = Player::PlayerManager::instance();
    if (!player) return;
    const engine::Vec3 giver = Object().Position();
    // The player is put in front of the giver, along its forward direction. If the distance were
    // 2, a giver at (3, 0, 4) facing (0, 0, 1) would get the player at (3, 0, 6).
    Player::PlayerTransformClass::MovePlayerTo(giver + Object().Forward() * kDialogueDistance,
                                               engine::Quat(1, 0, 0, 0));
    // Has to follow the move, which sets a fixed rotation and would undo the turn.
    Player::PlayerTransformClass::RotatePlayerLookAt(giver, kTurnSeconds);
    speaker->Interact(player->Object().Self());
}

void NPC_Quest::CompleteQuest() {
    QuestClass::CompleteQuest(quest.Get());
}

void NPC_Quest::ShowEffect() {
    const TamrokCode::QuestDataSO* asset = quest.Get();
    if (VFX_QuestType* vfx = vfxQuestType.Get(); vfx && asset) vfx->SetVfx(asset->questType);
}

void NPC_Quest::QuestClass_OnQuestTaken(const TamrokCode::QuestDataSO* taken) {
    // Quests are compared by address, so both sides must refer to the same asset object.
    if (!taken || taken != quest.Get()) return;
    InitializeQuestActive();
    AutoStartNPCDialog();
    ShowEffect();
}

void NPC_Quest::QuestClass_OnQuestCompleted(const TamrokCode::QuestDataSO* completed) {
    const TamrokCode::QuestDataSO* asset = quest.Get();
    if (!asset) return;
    // Does not return after hiding the object, because the compass marker of the finished quest is
    // still to be removed below.
    if (completed == asset) {
        if (VFX_QuestType* vfx = vfxQuestType.Get()) vfx->DisableAll();
        Object().SetActive(false);
    }
    // Reached on the completion of any quest, so a marker is also taken away when this quest is
    // simply not active.
    if (!QuestClass::IsQuestActive(asset)) {
        QuestCompassManager::Instance().RemoveTransformQuestMarker(Object().Self(), asset->questType);
        return;
    }
    // Completing another quest stopped the arrow; it points for this one again.
    if (showUIGuideDistanceToPlayer) PointGuide();
}

void NPC_Quest::ShowLoadedState() {
    const TamrokCode::QuestDataSO* asset = quest.Get();
    if (!asset) return;
    // Tested first, so that a finished quest is hidden before anything below can show the object
    // or open its dialogue.
    if (QuestClass::IsQuestAlreadyCompleted(asset)) {
        if (VFX_QuestType* vfx = vfxQuestType.Get()) vfx->DisableAll();
        QuestCompassManager::Instance().RemoveTransformQuestMarker(Object().Self(), asset->questType);
        Object().SetActive(false);
        return;
    }
    // A load can go back to a point before the completion that hid this object, so it is made
    // active before its state is shown.
    if (!Object().ActiveSelf()) Object().SetActive(true);
    if (QuestClass::IsQuestActive(asset)) {
        InitializeQuestActive();
        AutoStartNPCDialog();
        ShowEffect();
    } else if (isNeedToUpdateQuestStatus) {
        if (VFX_QuestType* vfx = vfxQuestType.Get()) vfx->DisableAll();
        QuestCompassManager::Instance().RemoveTransformQuestMarker(Object().Self(), asset->questType);
    }
}

}  // namespace TamrokCode::Quest
