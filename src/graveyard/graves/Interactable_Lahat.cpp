/*
 * Runs one grave through its cycle: LOCKED, FLAT, DIGGED_EMPTY, DIGGED_FILLED, ACTIVE_FILLED and
 * back to FLAT. The player, a worker or the family can do the work, and their paths meet in
 * SetDigged and CompleteCovering. ChangeState announces each step, and after OnStart the grave's
 * own handler updates the models from it. One countdown timer serves both the wait for covering
 * and the active period, so only one of them is timed at once. LoadData and ToStatus restore and
 * save the grave, and covering pays the fee.
 */
#include "graveyard/graves/Interactable_Lahat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/VFXManager.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "foundation/data/DataLocalizedKuburanObject.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/QuestDataSO.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/DigObject.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/ui/Panel_CustomizeLahat.h"
#include "player/PlayerTransformClass.h"
#include "player/Player_Action.h"
#include "player/Player_Interaction.h"
#include "player/Player_JenazahHandler.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode {

namespace {

constexpr float kPlayerMoveSeconds = 0.3f;
// Seconds between covering a grave and starting its active countdown. ToStatus has to allow for
// this gap, when the timer doesn't yet show the active time.
constexpr double kActiveDurationDelay = 0.3;
/// Graves that may be bought while each unlock quest runs.
constexpr size_t kGravesOfQuest5 = 5;
constexpr size_t kGravesOfQuest8 = 8;

using Quest::QuestClass;

void Warn(const std::string& text) {
    TRNotification::ShowNotification(text, NOTIF_TYPE::WARNING);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

// UpgradeLahat is overloaded, so the cast picks the version without arguments for content to call.
void Interactable_Lahat::Describe(engine::Schema<Interactable_Lahat>& schema) {
    schema.Base<BaseInteractable>()
        .Field("countdownTimer", &Interactable_Lahat::countdownTimer)
        .Field("itemLahat", &Interactable_Lahat::itemLahat)
        .Field("parentDigObjectInteractive", &Interactable_Lahat::parentDigObjectInteractive)
        .Field("templateDigObjectInteractive", &Interactable_Lahat::templateDigObjectInteractive)
        .Field("standingPointPlayer", &Interactable_Lahat::standingPointPlayer)
        .Field("coffinPoint", &Interactable_Lahat::coffinPoint)
        .Field("jiarahPoint", &Interactable_Lahat::jiarahPoint)
        .Field("modelLocked", &Interactable_Lahat::modelLocked)
        .Field("modelFlat", &Interactable_Lahat::modelFlat)
        .Field("modelDigged_Empty", &Interactable_Lahat::modelDigged_Empty)
        .Field("modelDigged_Filled", &Interactable_Lahat::modelDigged_Filled)
        .Field("modelActive_Filled", &Interactable_Lahat::modelActive_Filled)
        .Field("baseWaitForCoveringTime", &Interactable_Lahat::baseWaitForCoveringTime)
        .Field("baseActiveDuration", &Interactable_Lahat::baseActiveDuration)
        .Field("uIProgressBarWaitTimeToCovering", &Interactable_Lahat::uIProgressBarWaitTimeToCovering)
        .Field("uIProgressBarWaitTimeToFlattening", &Interactable_Lahat::uIProgressBarWaitTimeToFlattening)
        .Field("skinLahatBase", &Interactable_Lahat::skinLahatBase)
        .Field("skinNisan", &Interactable_Lahat::skinNisan)
        .Field("skinGate", &Interactable_Lahat::skinGate)
        .Field("skinAccBush_1", &Interactable_Lahat::skinAccBush_1)
        .Field("skinAccBush_2", &Interactable_Lahat::skinAccBush_2)
        .Field("skinAccStatue_1", &Interactable_Lahat::skinAccStatue_1)
        .Field("skinAccStatue_2", &Interactable_Lahat::skinAccStatue_2)
        .Field("currentDigObjectInteractive", &Interactable_Lahat::currentDigObjectInteractive)
        .Field("vfxDigByNPC", &Interactable_Lahat::vfxDigByNPC)
        .Field("familyCoverDelay", &Interactable_Lahat::familyCoverDelay)
        .Event("OnUnlockedEvent", &Interactable_Lahat::OnUnlockedEvent)
        .Property("index", &Interactable_Lahat::index)
        .Property("state", &Interactable_Lahat::State)
        .Property("isBooked", &Interactable_Lahat::IsBooked)
        .Property("isDigging", &Interactable_Lahat::IsDigging)
        .Property("isCovering", &Interactable_Lahat::IsCovering)
        .Property("level", &Interactable_Lahat::Level)
        .Property("fee", &Interactable_Lahat::FeeAmount)
        .Operation("SetUnlockLahat", &Interactable_Lahat::SetUnlockLahat)
        .Operation("BookLahat", &Interactable_Lahat::BookLahat)
        .Operation("UnBookLahat", &Interactable_Lahat::UnBookLahat)
        .Operation("SetDigged", &Interactable_Lahat::SetDigged)
        .Operation("SetStartFilling", &Interactable_Lahat::SetStartFilling)
        .Operation("ChangeState", &Interactable_Lahat::ChangeState)
        .Operation("SetCovered", &Interactable_Lahat::SetCovered)
        .Operation("UpgradeLahat",
                   static_cast<void (Interactable_Lahat::*)()>(&Interactable_Lahat::UpgradeLahat))
        .Operation("ForceCoverdByFamilies", &Interactable_Lahat::ForceCoverdByFamilies)
        .Operation("GetGraveFee", &Interactable_Lahat::GetGraveFee);
}

// The grave's own state handler is not subscribed yet, so this first ChangeState leaves the models
// alone; OnStart updates them. The dig object's rotation is remembered here because
// ReSetupDigObject later replaces that object and must place the new one the same way.
void Interactable_Lahat::OnCreate() {
    ChangeState(LAHAT_STATE::LOCKED);
    if (!countdownTimer.Get()) countdownTimer = engine::Ref<CountdownTimer>(GetComponent<CountdownTimer>());
    if (DigObject* dig = CurrentDigObject()) localRotaionDigObject = dig->Object().LocalRotation();
}

// The state may have changed between OnCreate and now, for example through LoadData. After
// subscribing, the unlocked flag and the models are therefore brought in line with the current
// state by hand.
void Interactable_Lahat::OnStart() {
    kuburanManager = KuburanManager::Current();
    ownStateHandler_ =
        OnStateChanged.Subscribe([this](LAHAT_STATE newState) { OnOwnStateChanged(newState); });
    isUnlocked = state != LAHAT_STATE::LOCKED;
    UpdateModelState();
}

// Besides the models, the player's detected interactable is reset, since what this grave offers
// depends on its state.
void Interactable_Lahat::OnOwnStateChanged(LAHAT_STATE) {
    UpdateModelState();
    if (Player::PlayerManager* player = Player::PlayerManager::instance().Get())
        if (auto* interaction = player->Object().GetComponent<Player::Player_Interaction>())
            interaction->ResetDetectedInteractable();
}

void Interactable_Lahat::OnUpdate(float) {
    // The watchdog: a self-cover completes by its deadline even if its routine was cut short.
    if (_familyCoverInProgress && !_coverCompleted && GetTime().unscaledTime >= _familyCoverDeadline)
        CompleteCoverSequence("watchdog");
}

void Interactable_Lahat::SetIndex(int32_t value) {
    _index = value;
}

CountdownTimer* Interactable_Lahat::GetTimer() const {
    return countdownTimer.Get();
}

// A dig object that is being destroyed counts as none, so callers don't start work on soil that
// ReSetupDigObject has just thrown away.
DigObject* Interactable_Lahat::CurrentDigObject() const {
    DigObject* dig = currentDigObjectInteractive.Get();
    return dig && !dig->Object().Destroying() ? dig : nullptr;
}

// Looks the manager up again while the reference is empty, which covers calls made before OnStart.
// The const methods read kuburanManager directly and do without it when it is empty.
KuburanManager* Interactable_Lahat::Registry() {
    if (!kuburanManager.Get()) kuburanManager = KuburanManager::Current();
    return kuburanManager.Get();
}

// The plot given here is the one whose pallbearer tips are later added to the grave's fee.
void Interactable_Lahat::InitializeOnEditor(engine::Ref<LahanChunk> lahanChunk, int32_t graveIndex) {
    lahan = lahanChunk;
    SetIndex(graveIndex);
}

// The single way to change the state. The new state is stored before the handlers run, but
// isUnlocked still has its old value in OnStateChanged and OnUnlockedEvent. OnUnlockedEvent is
// raised only when a grave that was not unlocked leaves LOCKED, so the later return from
// ACTIVE_FILLED to FLAT doesn't raise it. The dig object shows only while there is soil to work
// on, and is hidden in LOCKED and ACTIVE_FILLED.
void Interactable_Lahat::ChangeState(LAHAT_STATE newState) {
    const bool wasUnlocked = isUnlocked;
    state = newState;
    OnStateChanged.Raise(newState);
    if (!wasUnlocked && state != LAHAT_STATE::LOCKED) OnUnlockedEvent.Raise();
    isUnlocked = state != LAHAT_STATE::LOCKED;
    KuburanClass::TriggerEventAnyLahatStateUpdate(this);
    if (DigObject* dig = CurrentDigObject())
        dig->Object().SetActive(state == LAHAT_STATE::FLAT || state == LAHAT_STATE::DIGGED_EMPTY ||
                                state == LAHAT_STATE::DIGGED_FILLED);
}

void Interactable_Lahat::UpdateModelState() {
    SetActive(modelLocked, state == LAHAT_STATE::LOCKED);
    SetActive(modelFlat, state == LAHAT_STATE::FLAT);
    SetActive(modelDigged_Empty, state == LAHAT_STATE::DIGGED_EMPTY);
    SetActive(modelDigged_Filled, state == LAHAT_STATE::DIGGED_FILLED);
    SetActive(modelActive_Filled, state == LAHAT_STATE::ACTIVE_FILLED);
    // A booking ends once the coffin is in the grave.
    if (state == LAHAT_STATE::DIGGED_FILLED) isBooked = false;
    // The nisan slot shows only on a grave that holds someone, whatever skin it has.
    if (SkinDataEquipped* nisan = skinNisan.Get())
        nisan->Object().SetActive(state == LAHAT_STATE::DIGGED_FILLED || state == LAHAT_STATE::ACTIVE_FILLED);
}

// The text follows what Interact would do: an empty dug grave offers something only to a player
// carrying a coffin, and an active grave offers nothing. Without localized texts the base class
// answers.
std::string Interactable_Lahat::GetHoveringText() const {
    const KuburanManager* registry = kuburanManager.Get();
    const DataLocalizedKuburanObject* texts = registry ? registry->localizedKuburanObject.Get() : nullptr;
    if (!texts) return BaseInteractable::GetHoveringText();
    switch (state) {
        case LAHAT_STATE::LOCKED:
            return LocalizedText(texts->membuka, "Open");
        case LAHAT_STATE::FLAT:
            return LocalizedText(texts->gali, "Dig");
        case LAHAT_STATE::DIGGED_EMPTY:
            return PlayerCarriesCoffin() ? LocalizedText(texts->dropJenazah, "Lower the deceased")
                                         : LocalizedText(texts->none, "");
        case LAHAT_STATE::DIGGED_FILLED:
            return LocalizedText(texts->tutupTanah, "Cover");
        case LAHAT_STATE::ACTIVE_FILLED:
            break;
    }
    return LocalizedText(texts->none, "");
}

std::string Interactable_Lahat::GetSpecialInteractText() const {
    return UIText("Customize Lahat");
}

void Interactable_Lahat::Interact(engine::Ref<engine::SceneObject>) {
    if (!isActiveInteract) return;
    OnInteracted.Raise();
    // Handlers of OnInteracted may switch the grave off, so the flag is asked again before acting.
    if (!isActiveInteract) return;
    // A player carrying a coffin can only lower it into an empty dug grave; in the other states
    // the press gives a warning. Without a coffin, an empty dug grave ignores the press.
    const bool carrying = PlayerCarriesCoffin();
    switch (state) {
        case LAHAT_STATE::LOCKED:
            return carrying ? Warn("Busy") : Unlocking();
        case LAHAT_STATE::FLAT:
            return carrying ? Warn("Busy") : Digging();
        case LAHAT_STATE::DIGGED_EMPTY:
            if (carrying) FillingByPlayer();
            return;
        case LAHAT_STATE::DIGGED_FILLED:
            return carrying ? Warn("Busy") : CoverFilling();
        case LAHAT_STATE::ACTIVE_FILLED:
            if (carrying) Warn("Busy");
            return;
    }
}

// The event is raised before the checks, so its listeners also hear of presses on a locked grave.
// Customizing then needs the grave unlocked and the required quest completed; a quest that isn't
// set counts as not completed.
void Interactable_Lahat::SpecialInteract() {
    OnSpecialInteracted.Raise();
    if (!isUnlocked) return;
    KuburanManager* registry = Registry();
    const QuestDataSO* quest = registry ? registry->questRequiredToEnableCustomizeLahat.Get() : nullptr;
    if (!quest || !QuestClass::IsQuestAlreadyCompleted(quest)) {
        Warn(UIText("This feature is not available yet"));
        return;
    }
    // A quest was found above, so registry cannot be null here. The cast yields null when no panel
    // of the expected type was opened, and then nothing is set.
    if (auto* panel = dynamic_cast<Panel_CustomizeLahat*>(
            PanelsManager::Instance().OpenPanel(registry->panelCustomizeLahat)))
        panel->Set(this);
}

// Limits purchases by quest progress. While the five-grave quest runs, a fifth grave may be bought
// with four unlocked, but a sixth is refused; the eight-grave quest works the same way up to
// eight. With neither running, buying is refused from the completion of the two-grave quest until
// the eight-grave quest is completed. Before and after that stretch no limit applies here. The
// purchase itself is left to KuburanClass.
void Interactable_Lahat::Unlocking() {
    KuburanManager* registry = Registry();
    const size_t unlocked = KuburanClass::GetAllUnlockedLahat().size();
    auto refuse = [] { Warn(UIText("This feature is not available yet")); };
    const QuestDataSO* quest2 = registry ? registry->questUnlock2Lahat.Get() : nullptr;
    const QuestDataSO* quest5 = registry ? registry->questUnlock5Lahat.Get() : nullptr;
    const QuestDataSO* quest8 = registry ? registry->questUnlock8Lahat.Get() : nullptr;
    if (quest5 && QuestClass::IsQuestActive(quest5)) {
        if (unlocked >= kGravesOfQuest5) return refuse();
    } else if (quest8 && QuestClass::IsQuestActive(quest8)) {
        if (unlocked >= kGravesOfQuest8) return refuse();
    } else if (quest2 && QuestClass::IsQuestAlreadyCompleted(quest2) &&
               !(quest8 && QuestClass::IsQuestAlreadyCompleted(quest8))) {
        return refuse();
    }
    KuburanClass::UnlockingLahat(this);
}

// Repeated calls on an unlocked grave do nothing, so skins chosen since are not replaced by the
// defaults. The default skins are set without touching the inventory.
void Interactable_Lahat::SetUnlockLahat() {
    if (isUnlocked) return;
    KuburanManager* registry = Registry();
    ChangeState(LAHAT_STATE::FLAT);
    if (registry) {
        if (SkinDataEquipped* slot = skinLahatBase.Get())
            slot->SetWithoutInventory(registry->defaultSkinLahatBase.Get());
        if (SkinDataEquipped* slot = skinNisan.Get())
            slot->SetWithoutInventory(registry->defaultSkinNisan.Get());
        if (SkinDataEquipped* slot = skinGate.Get())
            slot->SetWithoutInventory(registry->defaultSkinGate.Get());
    }
    // Before OnStart the state change above doesn't reach the models, so they are updated
    // directly.
    UpdateModelState();
}

void Interactable_Lahat::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::physics::Collider>()) collider->SetEnabled(enabled);
}

// The turn towards the grave is passed along as the move's callback. It holds a copy of the
// position, not this object, so it doesn't depend on the grave still existing.
void Interactable_Lahat::MovePlayerToStandingPoint() {
    const engine::SceneObject* point = standingPointPlayer.Get();
    if (!point) return;
    const engine::Vec3 grave = Object().Position();
    Player::PlayerTransformClass::MovePlayerTo(point->Position(), kPlayerMoveSeconds, 0, [grave] {
        Player::PlayerTransformClass::RotatePlayerLookAt(grave, kPlayerMoveSeconds);
    });
}

// Acts only on a change. SetDigged and CompleteCovering can therefore call it with false after a
// worker's or the family's work without ending a player action this grave never started.
void Interactable_Lahat::SetPlayerAtWork(bool atWork) {
    if (playerAtWork_ == atWork) return;
    playerAtWork_ = atWork;
    Player::PlayerManager* player = Player::PlayerManager::instance().Get();
    auto* action = player ? player->Object().GetComponent<Player::Player_Action>() : nullptr;
    if (!action) return;
    if (atWork)
        action->StartDiggingGrave();
    else
        action->FinishDiggingGrave();
}

// The state stays FLAT while the player digs, and isDigging is what keeps a second digging from
// starting. The callback holds a reference, so a grave removed meanwhile is left alone. The
// collider stays off until SetDigged turns it on again.
void Interactable_Lahat::Digging() {
    if (isDigging) return Warn("Already Digging");
    DigObject* dig = CurrentDigObject();
    if (!dig) return;
    isDigging = true;
    dig->StartDigging([self = engine::Ref<Interactable_Lahat>(this)] {
        if (Interactable_Lahat* grave = self.Get()) grave->SetDigged();
    });
    SetColliderEnabled(false);
    MovePlayerToStandingPoint();
    SetPlayerAtWork(true);
}

// The common end of digging by player and worker. ChangeState comes before SetModeNone, so the dig
// object is already shown in its dug state when its mode is cleared.
void Interactable_Lahat::SetDigged() {
    isDigging = false;
    SetPlayerAtWork(false);
    SetColliderEnabled(true);
    ChangeState(LAHAT_STATE::DIGGED_EMPTY);
    if (DigObject* dig = CurrentDigObject()) dig->SetModeNone();
    KuburanClass::TriggerEventAnyLahatDigged();
}

// False means nothing was changed and neither callback was passed on. After true the grave doesn't
// finish by itself: FinishDiggingByWorker must be called to open the grave, turn the collider back
// on and hide the effect.
bool Interactable_Lahat::StartDiggingByWorker(float diggingDuration,
                                              std::function<void(engine::Vec3)> digPosition,
                                              std::function<void()> digged) {
    DigObject* dig = CurrentDigObject();
    if (isDigging || !dig) return false;
    isDigging = true;
    SetActive(vfxDigByNPC, true);
    SetColliderEnabled(false);
    dig->DigByWorker(diggingDuration, std::move(digPosition), std::move(digged));
    return true;
}

void Interactable_Lahat::FinishDiggingByWorker() {
    SetDigged();
    SetActive(vfxDigByNPC, false);
}

// Has to come before SetFilledStartWaitCoverCountdown, which does nothing unless the grave is
// already DIGGED_FILLED.
bool Interactable_Lahat::SetStartFilling() {
    if (state != LAHAT_STATE::DIGGED_EMPTY) return false;
    ChangeState(LAHAT_STATE::DIGGED_FILLED);
    return true;
}

// Keeps the coffin's own rotation and starts the wait for covering in any case. Without a skin no
// coffin is shown, but the wait still runs.
void Interactable_Lahat::SetFilledStartWaitCoverCountdown(const ItemData_Skin_PallPerson* skinPallPerson) {
    if (state != LAHAT_STATE::DIGGED_FILLED) return;
    PlaceCoffin(skinPallPerson ? skinPallPerson->templateCoffin : std::string(), false);
    StartWaitCover();
}

// Unlike the version that takes a skin, this one resets the coffin's rotation and starts the wait
// only when the family is to cover the grave.
void Interactable_Lahat::SetFilledStartWaitCoverCountdown(const std::string& coffinTemplate,
                                                          bool isAutoCoverByFamily) {
    if (state != LAHAT_STATE::DIGGED_FILLED) return;
    PlaceCoffin(coffinTemplate, true);
    if (isAutoCoverByFamily) StartWaitCover();
}

// The point is cleared first, so a new coffin replaces the old one. An empty template name or a
// missing content loader leaves the point empty.
void Interactable_Lahat::PlaceCoffin(const std::string& coffinTemplate, bool identityRotation) {
    engine::SceneObject* point = coffinPoint.Get();
    if (!point) return;
    TransformClass::ClearChild(*point);
    if (coffinTemplate.empty() || !engine::ContentLoader::Current()) return;
    engine::SceneObject& coffin = TransformClass::SpawnTemplate(coffinTemplate, point);
    coffin.SetLocalPosition(engine::Vec3(0));
    if (identityRotation) coffin.SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void Interactable_Lahat::StartWaitCover() {
    if (CountdownTimer* timer = countdownTimer.Get())
        timer->StartCountdown(baseWaitForCoveringTime, uIProgressBarWaitTimeToCovering,
                              [this] { OnWaitCoverOver(); });
}

// The wait is not stopped when someone begins covering, so it can run out while they work; the
// second check leaves the grave to them. While the covering quest is set but not completed, the
// family stays away and the grave waits for the player or a worker.
void Interactable_Lahat::OnWaitCoverOver() {
    KuburanManager* registry = Registry();
    const QuestDataSO* quest = registry ? registry->questRequiredToCoverLahat.Get() : nullptr;
    if (quest && !QuestClass::IsQuestAlreadyCompleted(quest)) return;
    if (isCovering || state != LAHAT_STATE::DIGGED_FILLED) return;
    ForceCoverdByFamilies();
}

// Only hides the bar; the countdown behind it goes on.
void Interactable_Lahat::HideWaitBar() {
    if (ProgressDisplay* bar = uIProgressBarWaitTimeToCovering.Get()) bar->Object().SetActive(false);
}

// The player's covering. isCovering is set before the minigame starts, which makes OnWaitCoverOver
// and the worker's start refuse from then on.
void Interactable_Lahat::CoverFilling() {
    DigObject* dig = CurrentDigObject();
    if (isCovering || state != LAHAT_STATE::DIGGED_FILLED || !dig) return;
    isCovering = true;
    HideWaitBar();
    dig->StartCovering([self = engine::Ref<Interactable_Lahat>(this)] {
        if (Interactable_Lahat* grave = self.Get()) grave->CompleteCovering();
    });
    MovePlayerToStandingPoint();
    SetColliderEnabled(false);
    SetPlayerAtWork(true);
}

// The common end of covering by player, worker and family. The player is released before the state
// check, so they don't stay stuck at work when the grave was already covered. The new soil comes
// last, after the state has left DIGGED_FILLED, and waits hidden for the next burial.
void Interactable_Lahat::CompleteCovering() {
    SetPlayerAtWork(false);
    if (state != LAHAT_STATE::DIGGED_FILLED) return;
    SetCovered();
    KuburanClass::TriggerEventAnyLahatFilled();
    ReSetupDigObject();
}

// Also switches interaction off, which SetCovered turns back on. As with digging, false means
// nothing was changed, and after true FinishCoveringByWorker must be called to complete the
// burial.
bool Interactable_Lahat::StartCoveringByWorker(float diggingDuration,
                                               std::function<void(engine::Vec3)> coverPosition,
                                               std::function<void()> digged) {
    DigObject* dig = CurrentDigObject();
    if (isCovering || state != LAHAT_STATE::DIGGED_FILLED || !dig) return false;
    SetColliderEnabled(false);
    isCovering = true;
    isActiveInteract = false;
    HideWaitBar();
    dig->CoverByWorker(diggingDuration, std::move(coverPosition), std::move(digged));
    return true;
}

void Interactable_Lahat::FinishCoveringByWorker() {
    CompleteCovering();
}

void Interactable_Lahat::SetCovered() {
    // Only a grave with a coffin in it is covered: whoever finishes second finds it covered already.
    if (state != LAHAT_STATE::DIGGED_FILLED) return;
    SetColliderEnabled(true);
    if (engine::SceneObject* point = coffinPoint.Get()) TransformClass::ClearChild(*point);
    isCovering = false;
    isActiveInteract = true;
    ChangeState(LAHAT_STATE::ACTIVE_FILLED);
    // Paid after the state has changed, so the check at the top lets each burial pay only once
    // through here.
    GetGraveFee();
    // The handle is kept so that ResetToNew can cancel the delayed start and ToStatus can tell
    // that it is still pending.
    activeDurationStart_ = After(kActiveDurationDelay, [this] { StartActiveDuration(); });
}

void Interactable_Lahat::StartActiveDuration() {
    if (CountdownTimer* timer = countdownTimer.Get())
        timer->StartCountdown(baseActiveDuration, uIProgressBarWaitTimeToFlattening,
                              [this] { OnTimeToFlatten(); });
}

// The grave is free again. ChangeState shows the fresh dig object that ReSetupDigObject left
// hidden, and raises no unlock event because the grave was unlocked all along.
void Interactable_Lahat::OnTimeToFlatten() {
    ChangeState(LAHAT_STATE::FLAT);
}

// Replaces the used soil with a new copy of the template. The reference is emptied first, so
// without a template or content loader the grave has no dig object, and digging and covering then
// refuse to start. The copy stays inactive until ChangeState enters a state that shows it.
void Interactable_Lahat::ReSetupDigObject() {
    if (DigObject* old = CurrentDigObject()) old->Object().Destroy();
    currentDigObjectInteractive = {};
    engine::ContentLoader* content = engine::ContentLoader::Current();
    if (templateDigObjectInteractive.empty() || !content) return;
    engine::SceneObject* parent = parentDigObjectInteractive.Get();
    engine::SceneObject& fresh =
        content->Instantiate(templateDigObjectInteractive, parent ? parent : &Object());
    fresh.SetName("DigObject");
    fresh.SetLocalPosition(engine::Vec3(0));
    fresh.SetLocalRotation(localRotaionDigObject);
    fresh.SetActive(false);
    currentDigObjectInteractive = engine::Ref<DigObject>(fresh.GetComponent<DigObject>());
}

Player::Player_JenazahHandler* Interactable_Lahat::CoffinHandler() {
    Player::PlayerManager* player = Player::PlayerManager::instance().Get();
    return player ? player->Object().GetComponent<Player::Player_JenazahHandler>() : nullptr;
}

bool Interactable_Lahat::PlayerCarriesCoffin() const {
    const Player::Player_JenazahHandler* handler = CoffinHandler();
    return handler && handler->isHoldingJenazah;
}

// Only passes the grave to the player's coffin handler; the state is not changed here.
void Interactable_Lahat::FillingByPlayer() {
    if (Player::Player_JenazahHandler* handler = CoffinHandler())
        handler->DropCoffinToFuneral(engine::Ref<Interactable_Lahat>(this));
}

// Starts the family's covering, which both FamilyCoverRoutine and the check in OnUpdate can
// complete. Both measure familyCoverDelay in real time, so slowing or pausing game time doesn't
// hold the burial up. Interaction stays off until SetCovered.
void Interactable_Lahat::ForceCoverdByFamilies() {
    if (state != LAHAT_STATE::DIGGED_FILLED || isCovering) return;
    _familyCoverRoutine = {};
    isActiveInteract = false;
    // The family's covering counts as one under way, so neither the player nor a worker starts another.
    isCovering = true;
    OnNPCFamiliesForceToSelfCover.Raise();
    HideWaitBar();
    _familyCoverInProgress = true;
    _coverCompleted = false;
    _familyCoverDeadline = GetTime().unscaledTime + familyCoverDelay;
    _familyCoverRoutine = Start(FamilyCoverRoutine());
}

engine::Routine Interactable_Lahat::FamilyCoverRoutine() {
    co_await engine::RealSeconds(familyCoverDelay);
    if (!_coverCompleted && _familyCoverInProgress) CompleteCoverSequence("routine");
}

// The routine and the deadline check may both get here for the same covering. The flag is set
// before any work, so the second caller returns at once. The source only goes into the log.
void Interactable_Lahat::CompleteCoverSequence(const char* source) {
    if (_coverCompleted) return;
    _coverCompleted = true;
    engine::log::Info("{}: the family covered the grave ({})", Object().Path(), source);
    CompleteCovering();
    _familyCoverInProgress = false;
}

// The booking counts at once, but its event follows a frame later. The handle lets ResetToNew drop
// an event still waiting.
void Interactable_Lahat::BookLahat() {
    isBooked = true;
    bookedAnnouncement_ = Start(AnnounceBooked());
}

engine::Routine Interactable_Lahat::AnnounceBooked() {
    co_await engine::NextFrame();
    KuburanClass::TriggerEventLahatBooked(this);
}

void Interactable_Lahat::UnBookLahat() {
    isBooked = false;
}

// Hands out the first point in list order that is set and not taken: with three points and the
// first booked, it returns the second. The result is empty when none is free. The point stays
// taken until ReleaseJiarahPoint gets it back.
engine::Ref<engine::SceneObject> Interactable_Lahat::BookJiarahPoint() {
    for (const auto& point : jiarahPoint) {
        if (!point.Get()) continue;
        if (std::find(bookedJiarahPoint.begin(), bookedJiarahPoint.end(), point) != bookedJiarahPoint.end())
            continue;
        bookedJiarahPoint.push_back(point);
        return point;
    }
    return {};
}

// A point that isn't booked is ignored, so releasing twice does no harm to other bookings.
void Interactable_Lahat::ReleaseJiarahPoint(engine::Ref<engine::SceneObject> usedJiarahPoint) {
    auto found = std::find(bookedJiarahPoint.begin(), bookedJiarahPoint.end(), usedJiarahPoint);
    if (found != bookedJiarahPoint.end()) bookedJiarahPoint.erase(found);
}

// Pending work is stopped before any field is cleared; otherwise a late countdown, delayed start
// or booking event could still act on the reset grave.
void Interactable_Lahat::ResetToNew() {
    activeDurationStart_.Cancel();
    _familyCoverRoutine = {};
    bookedAnnouncement_.Cancel();
    if (CountdownTimer* timer = countdownTimer.Get()) timer->StopCountdown();
    HideWaitBar();
    if (ProgressDisplay* bar = uIProgressBarWaitTimeToFlattening.Get()) bar->Object().SetActive(false);
    DigObject* dig = CurrentDigObject();
    // A new scene's grave is locked with its soil untouched; only a grave that was played needs new soil.
    const bool untouched = state == LAHAT_STATE::LOCKED &&
                           (!dig || (dig->Total() == 0 && dig->Mode() == DigObject::DIG_MODE::NONE));
    // Runs after the soil was judged untouched or not, because that check reads the dig object's
    // mode.
    if (dig) dig->StopPlaying();
    if (playerAtWork_) SetPlayerAtWork(false);
    if (engine::SceneObject* point = coffinPoint.Get()) TransformClass::ClearChild(*point);
    isBooked = false;
    isDigging = false;
    isCovering = false;
    isActiveInteract = true;
    _familyCoverInProgress = false;
    _coverCompleted = false;
    SetColliderEnabled(true);
    level = 0;
    for (int slot = 0; slot < kLahatSkinSlotCount; ++slot)
        if (SkinDataEquipped* found = Slot(static_cast<LahatSkinSlot>(slot))) found->Clear();
    if (!untouched) ReSetupDigObject();
    if (state != LAHAT_STATE::LOCKED) ChangeState(LAHAT_STATE::LOCKED);
    // ChangeState is skipped for a grave that is already locked, so the flag is cleared here for
    // that case too.
    isUnlocked = false;
}

// Starts from a reset grave, so the level counts up from 0. A saved level of 2 runs UpgradeLahat
// twice and opens both bush slots with their defaults, which the saved skins then replace.
// Clamping keeps a level outside the range from upgrading too far.
void Interactable_Lahat::LoadData(const Lahat_Status& status) {
    ResetToNew();
    const int32_t savedLevel = std::clamp(status.level, 0, kLahatMaxLevel);
    while (level < savedLevel) UpgradeLahat(true);
    // Set before ChangeState so that an unlocked grave doesn't raise OnUnlockedEvent there; it is
    // raised at the end, when the skins are in place.
    isUnlocked = status.isUnlocked;
    switch (status.currState) {
        case LAHAT_STATE::LOCKED:
        case LAHAT_STATE::FLAT:
            ChangeState(status.currState);
            break;
        case LAHAT_STATE::ACTIVE_FILLED:
            ChangeState(LAHAT_STATE::ACTIVE_FILLED);
            // The saved seconds are kept whole, also beyond this grave's full time (a save from a
            // longer tuning); the bar then shows full until the time comes below it.
            if (CountdownTimer* timer = countdownTimer.Get())
                timer->StartCountdown(std::max(status.currActiveDuration, 0.0f), baseActiveDuration,
                                      uIProgressBarWaitTimeToFlattening, [this] { OnTimeToFlatten(); });
            break;
        case LAHAT_STATE::DIGGED_EMPTY:
        case LAHAT_STATE::DIGGED_FILLED:
            // A grave saved with its coffin comes back dug and empty, since ToStatus stores
            // nothing about the coffin. The dig object is set to dug to match.
            ChangeState(LAHAT_STATE::DIGGED_EMPTY);
            isBooked = false;
            if (DigObject* dig = CurrentDigObject()) dig->ForceSetDigged();
            break;
    }
    // ChangeState has just set the flag from the state, so a grave restored as LOCKED stops here
    // without skins or an unlock event.
    if (!isUnlocked) return;
    // Saved skins come back without touching the inventory, which restores itself from the same save.
    auto equip = [](const engine::Ref<SkinDataEquipped>& slot, const ItemData_Skin* skin) {
        // An empty saved skin leaves the slot as it is, so defaults set by the upgrades above
        // remain.
        if (SkinDataEquipped* found = slot.Get(); found && skin) found->SetWithoutInventory(skin);
    };
    equip(skinLahatBase, status.SkinLahatBase());
    equip(skinNisan, status.SkinNisan());
    equip(skinGate, status.SkinGate());
    equip(skinAccBush_1, status.SkinAccBush_1());
    equip(skinAccBush_2, status.SkinAccBush_2());
    equip(skinAccStatue_1, status.SkinAccStatue_1());
    equip(skinAccStatue_2, status.SkinAccStatue_2());
    OnUnlockedEvent.Raise();
}

// The counterpart of LoadData. The timer is shared with the wait for covering, so the saved
// seconds mean active time only in ACTIVE_FILLED, the one state where LoadData reads them.
Lahat_Status Interactable_Lahat::ToStatus() const {
    Lahat_Status status;
    status.index = _index;
    status.isUnlocked = isUnlocked;
    status.level = level;
    status.currState = state;
    status.currActiveDuration = countdownTimer.Get() ? countdownTimer->GetCurrentTime() : 0;
    // Covered moments ago, the countdown still shows the wait before covering, or nothing.
    if (state == LAHAT_STATE::ACTIVE_FILLED && activeDurationStart_.Running())
        status.currActiveDuration = baseActiveDuration;
    for (int slot = 0; slot < kLahatSkinSlotCount; ++slot)
        if (const SkinDataEquipped* found = Slot(static_cast<LahatSkinSlot>(slot)))
            status.SetSkin(static_cast<LahatSkinSlot>(slot), found->CurrentSkin());
    return status;
}

// Turns a slot number into its component, so loading, saving and pricing can loop over the slots.
// The result is null for a slot that isn't assigned, and callers check for that.
SkinDataEquipped* Interactable_Lahat::Slot(LahatSkinSlot slot) const {
    switch (slot) {
        case LahatSkinSlot::Base:
            return skinLahatBase.Get();
        case LahatSkinSlot::Nisan:
            return skinNisan.Get();
        case LahatSkinSlot::Gate:
            return skinGate.Get();
        case LahatSkinSlot::Bush1:
            return skinAccBush_1.Get();
        case LahatSkinSlot::Bush2:
            return skinAccBush_2.Get();
        case LahatSkinSlot::Statue1:
            return skinAccStatue_1.Get();
        case LahatSkinSlot::Statue2:
            break;
    }
    return skinAccStatue_2.Get();
}

void Interactable_Lahat::UpgradeLahat() {
    UpgradeLahat(false);
}

// Each of the first four upgrades opens one accessory slot with its default skin: going from level
// 0 to 1 opens Bush1, and from 3 to 4 opens Statue2. Further upgrades only raise the level.
// OnUpgraded is raised with the new level in any case, also during loading.
void Interactable_Lahat::UpgradeLahat(bool atLoad) {
    const int32_t oldLevel = level;
    level = oldLevel + 1;
    KuburanManager* registry = Registry();
    if (registry && oldLevel >= 0 && oldLevel <= 3) {
        static constexpr LahatSkinSlot kOpened[] = {LahatSkinSlot::Bush1, LahatSkinSlot::Bush2,
                                                    LahatSkinSlot::Statue1, LahatSkinSlot::Statue2};
        const engine::AssetRef<ItemData_Skin>* defaults[] = {
            &registry->defaultSkinAccBush_1, &registry->defaultSkinAccBush_2,
            &registry->defaultSkinAccStatue_1, &registry->defaultSkinAccStatue_2};
        if (SkinDataEquipped* slot = Slot(kOpened[oldLevel])) {
            // While loading, the skin is set without the inventory, as with the other restored
            // skins.
            if (atLoad)
                slot->SetWithoutInventory(defaults[oldLevel]->Get());
            else
                slot->Set(defaults[oldLevel]->Get(), false);
        }
    }
    OnUpgraded.Raise(level);
}

// Does nothing when the slot is missing, the grave's level is too low or the skin is already worn,
// so choosing the same skin again raises no event.
void Interactable_Lahat::EquipSkin(LahatSkinSlot slot, int minimumLevel, const ItemData_Skin* itemSkinData) {
    SkinDataEquipped* found = Slot(slot);
    if (!found || level < minimumLevel || found->CurrentSkin() == itemSkinData) return;
    // A refused change (the skin is not in the inventory) is no change: nobody is told of one.
    if (found->Set(itemSkinData, true)) KuburanClass::TriggerEventAnyLahatSkinChanged();
}

// Base, nisan and gate need no upgrade, so their minimum level is 0.
void Interactable_Lahat::SetSkinLahatBase(const ItemData_Skin* skin) {
    EquipSkin(LahatSkinSlot::Base, 0, skin);
}
void Interactable_Lahat::SetSkinNisan(const ItemData_Skin* skin) {
    EquipSkin(LahatSkinSlot::Nisan, 0, skin);
}
void Interactable_Lahat::SetSkinGate(const ItemData_Skin* skin) {
    EquipSkin(LahatSkinSlot::Gate, 0, skin);
}
// The minimum levels of the accessory setters, 1 to 4, match the order in which UpgradeLahat opens
// the slots. A change to that order has to be made in both places.
void Interactable_Lahat::SetSkinAcc_Bush_1(const ItemData_Skin* skin) {
    EquipSkin(LahatSkinSlot::Bush1, 1, skin);
}
void Interactable_Lahat::SetSkinAcc_Bush_2(const ItemData_Skin* skin) {
    EquipSkin(LahatSkinSlot::Bush2, 2, skin);
}
void Interactable_Lahat::SetSkinAcc_Statue_1(const ItemData_Skin* skin) {
    EquipSkin(LahatSkinSlot::Statue1, 3, skin);
}
void Interactable_Lahat::SetSkinAcc_Statue_2(const ItemData_Skin* skin) {
    EquipSkin(LahatSkinSlot::Statue2, 4, skin);
}

// Adds up the skin values of the assigned slots, using ClampedSum in place of plain integer
// addition.
Currency Interactable_Lahat::GetLahatPrice() const {
    int32_t sum = 0;
    for (int slot = 0; slot < kLahatSkinSlotCount; ++slot)
        if (const SkinDataEquipped* found = Slot(static_cast<LahatSkinSlot>(slot)))
            sum = ClampedSum(sum, found->SkinValue());
    return {CURRENCY_TYPE::TR, sum};
}

// The fee for one burial: skins worth 500, pallbearer tips of 200 and a graveyard value of 300
// make 1000. A missing plot or manager adds nothing.
Currency Interactable_Lahat::GetLahatPriceFullWithKuburanValue() const {
    Currency full = GetLahatPrice();
    if (const LahanChunk* plot = lahan.Get())
        full.amount = ClampedSum(full.amount, plot->GetTotalTipsFromPallbase().amount);
    if (const KuburanManager* registry = kuburanManager.Get())
        full.amount = ClampedSum(full.amount, registry->GetKuburanSkinValue().amount);
    return full;
}

// Pays the fee as well as working it out, so each call adds the money again. SetCovered calls it
// once per burial, and Describe also offers it to content.
void Interactable_Lahat::GetGraveFee() {
    const Currency full = GetLahatPriceFullWithKuburanValue();
    const LahanChunk* plot = lahan.Get();
    const KuburanManager* registry = kuburanManager.Get();
    engine::log::Info("Grave Fee: Lahat:{}| Pallbase tip:{}| Kuburan tip:{}", GetLahatPrice().amount,
                      plot ? plot->GetTotalTipsFromPallbase().amount : 0,
                      registry ? registry->GetKuburanSkinValue().amount : 0);
    CurrencyClass::AddCurrency(full);
    TRVFX::ShoVFXGetMoneyBlast(full, Object().Position() + engine::Vec3(0, 1, 0));
}

}  // namespace TamrokCode
