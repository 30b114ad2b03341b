/*
 * Offers debug actions as schema operations and forwards them to the game's own managers and
 * static classes. Actions that need the player or the grave registry look them up on each call and
 * stop where one is absent. Between calls the component keeps just its scene fields and
 * `deletionFinished_`, the subscription to the result of a save deletion.
 */
#include "services/dev/DebugGameplay.h"

#include "engine/text/Localization.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/NumberFormatter.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/economy/RewardClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/TRPopUp.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/Interactable_Loket.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "player/PlayerTransformClass.h"
#include "player/ThirdPersonController.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestManager.h"
#include "services/settings/SaveDataDeletion.h"
#include "visitors/stall/Interactable_TokoBunga.h"

namespace TamrokCode {

void DebugGameplay::Describe(engine::Schema<DebugGameplay>& schema) {
    using Self = DebugGameplay;
    schema.Field("shopDataDummy", &Self::shopDataDummy)
        .Field("npcShopProfileDummy", &Self::npcShopProfileDummy)
        .Field("debugGetReward", &Self::debugGetReward)
        .Field("completedQuestTutorial", &Self::completedQuestTutorial)
        .Field("completedQuestChapter1", &Self::completedQuestChapter1)
        .Operation("CompleteCurrentQuest", &Self::CompleteCurrentQuest)
        .Operation("CompleteTutorial", &Self::CompleteTutorial)
        .Operation("CoOmpleteQuestChapter1", &Self::CoOmpleteQuestChapter1)
        .Operation("DeleteSave", &Self::DeleteSave)
        .Operation("InteractGali", &Self::InteractGali)
        .Operation("InteractLoket", &Self::InteractLoket)
        .Operation("InteractTokoBunga", &Self::InteractTokoBunga)
        .Operation("AddTR", &Self::AddTR)
        .Operation("AddDiamond", &Self::AddDiamond)
        .Operation("IncreasePlayerMoveSpeed", &Self::IncreasePlayerMoveSpeed)
        .Operation("DecreasePlayerMoveSpeed", &Self::DecreasePlayerMoveSpeed)
        .Operation("AddItem", &Self::AddItem)
        .Operation("OpenInventoryFull", &Self::OpenInventoryFull)
        .Operation("OpenShop", &Self::OpenShop)
        .Operation("GetReward", &Self::GetReward)
        .Operation("OpenRedeemCode", &Self::OpenRedeemCode)
        .Operation("OpenChangeSkin", &Self::OpenChangeSkin)
        .Operation("OpenGraveLedger", &Self::OpenGraveLedger);
}

namespace {
// Null when there is no player; the callers check for it before they interact or change the speed.
engine::SceneObject* PlayerObject() {
    Player::PlayerManager* player = Player::PlayerManager::instance().Get();
    return player ? &player->Object() : nullptr;
}
}  // namespace

void DebugGameplay::CompleteCurrentQuest() {
    // Completing one may take the next: the list is taken first.
    std::vector<const QuestDataSO*> taken;
    // Null entries, quests already completed and those without data are passed over.
    for (Quest::QuestStatus* status : Quest::QuestManager::Instance().GetAllActiveQuest())
        if (status && !status->isCompleted)
            if (const QuestDataSO* quest = status->questData()) taken.push_back(quest);
    // Works on the copied list, so a quest taken up during this loop is not completed by the same
    // call: with two active at the start, two are completed.
    for (const QuestDataSO* quest : taken) Quest::QuestClass::CompleteQuest(quest);
}

void DebugGameplay::CompleteTutorial() {
    // Does nothing while the field is unset in the scene.
    if (completedQuestTutorial)
        Quest::QuestManager::Instance().CompleteQuestRecursive(completedQuestTutorial.Get());
}

void DebugGameplay::CoOmpleteQuestChapter1() {
    if (completedQuestChapter1)
        Quest::QuestManager::Instance().CompleteQuestRecursive(completedQuestChapter1.Get());
}

void DebugGameplay::DeleteSave() {
    // Nothing is deleted until the player answers yes. The callback runs later, so it holds this
    // component through a Ref and not as a bare pointer.
    TRPopUp::OpenPanelConfirmationYesNo(
        UIText("Delete Save Data"),
        UIText("Are you sure you want to delete all save data? This action cannot be undone."),
        [self = engine::Ref<DebugGameplay>(this)](bool yes) {
            if (!yes) return;
            SaveDataDeletion& deletion = SaveDataDeletion::Instance();
            // Subscribed before DeleteAll, so a result announced during that call is still heard.
            // If this component has gone by then, the deletion goes ahead without the notice.
            if (DebugGameplay* debug = self.Get())
                debug->deletionFinished_ = deletion.OnDeletionFinished.Subscribe([](bool deleted) {
                    // A deletion that did not succeed shows no notice from here.
                    if (deleted)
                        TRNotification::ShowNotification(
                            UIText("Save Data Deleted! Will Restart the Game! On 3 Seconds"),
                            NOTIF_TYPE::WARNING);
                });
            deletion.DeleteAll();
        });
}

// Interacts with the first flat grave when there is one. Otherwise it warns and moves the player
// beside the first grave of the first plot.
void DebugGameplay::InteractGali() {
    engine::SceneObject* player = PlayerObject();
    if (!player) return;
    std::vector<Interactable_Lahat*> flat = KuburanClass::GetAllFlatLahat();
    if (!flat.empty()) {
        flat.front()->Interact(engine::Ref<engine::SceneObject>(player));
        return;
    }
    TRNotification::ShowNotification(UIText("No Lahat Found"), NOTIF_TYPE::WARNING);
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    // Each step is checked before the next, as calling front() on an empty vector is undefined.
    // With no plots, or no grave in the first plot, the player stays in place after the warning.
    if (!registry || registry->Plots().empty()) return;
    const LahanChunk* plot = registry->Plots().front().Get();
    if (!plot || plot->lahats.empty() || !plot->lahats.front().Get()) return;
    const engine::Vec3 grave = plot->lahats.front().Get()->Object().Position();
    // Offset along z from the grave's position, so the player does not land on the same point as
    // the grave.
    Player::PlayerTransformClass::MovePlayerTo(grave + engine::Vec3(0, 0, kBesideGraveMetres),
                                               engine::Vec3(0));
}

void DebugGameplay::InteractLoket() {
    engine::SceneObject* player = PlayerObject();
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    // The player is handed over as the one who interacts. When the player, the registry or its
    // `loket` is absent, the call ends silently.
    if (player && registry && registry->loket.Get())
        registry->loket.Get()->Interact(engine::Ref<engine::SceneObject>(player));
}

void DebugGameplay::InteractTokoBunga() {
    engine::SceneObject* player = PlayerObject();
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    // Follows the same pattern as InteractLoket, with the registry's `tokoBunga` as the target.
    if (player && registry && registry->tokoBunga.Get())
        registry->tokoBunga.Get()->Interact(engine::Ref<engine::SceneObject>(player));
}

void DebugGameplay::AddTR(int amount) {
    // Goes through CurrencyClass, with the amount passed on unchecked.
    CurrencyClass::AddCurrency(Currency{CURRENCY_TYPE::TR, amount});
}

void DebugGameplay::AddDiamond(int amount) {
    CurrencyClass::AddCurrency(Currency{CURRENCY_TYPE::DIAMOND, amount});
}

void DebugGameplay::IncreasePlayerMoveSpeed() {
    ChangePlayerMoveSpeed(kSpeedStep, "Player Speed Increased to {0}");
}

void DebugGameplay::DecreasePlayerMoveSpeed() {
    // Passes the same step as the increase with its sign turned, so one press of each brings the
    // speed back, apart from rounding.
    ChangePlayerMoveSpeed(-kSpeedStep, "Player Speed Decreased to {0}");
}

// Shared by the two speed operations. `message` serves both as the key of the translation and as
// the text used when there is none, so changing its wording also changes the key.
void DebugGameplay::ChangePlayerMoveSpeed(float by, const char* message) {
    engine::SceneObject* player = PlayerObject();
    auto* controller = player ? player->GetComponentInChildren<Player::ThirdPersonController>() : nullptr;
    // Without a controller the speed is not changed and no notice appears.
    if (!controller) return;
    // Added to the current value, so repeated calls build up.
    controller->MoveSpeed += by;
    // The notice shows the whole part alone: a speed of 5.5 reads 5, while the controller keeps
    // the fraction.
    const std::string speed = NumberFormatter::FormatNumber(static_cast<int>(controller->MoveSpeed));
    TRNotification::ShowNotification(
        engine::text::Localization::Get().Format("UI", message, engine::text::FormatArgs::Of(speed), message),
        NOTIF_TYPE::BASIC);
}

void DebugGameplay::AddItem(engine::AssetRef<ItemData> item) {
    // Adds ten of the item per call; an empty reference adds nothing.
    if (item) PlayerInventory::AddItem(item.Get(), 10);
}

void DebugGameplay::OpenInventoryFull() {
    PanelsManager::Instance().OpenPanelInventory();
}

void DebugGameplay::OpenShop() {
    // Both dummies are passed as plain pointers without a check, so set them in the scene before
    // using this operation.
    PanelsManager::Instance().OpenPanelShop(shopDataDummy.Get(), npcShopProfileDummy.Get());
}

void DebugGameplay::GetReward() {
    // Leaves the second argument at its default, where AdsClass::RewardGranted passes true, and
    // ignores the result.
    RewardClass::GetReward(debugGetReward);
}

void DebugGameplay::OpenRedeemCode() {
    PanelsManager::Instance().OpenPanelRedeemCode();
}

void DebugGameplay::OpenChangeSkin() {
    PanelsManager::Instance().OpenPanelEquipSkin();
}

void DebugGameplay::OpenGraveLedger() {
    // The panel to open is held by the registry, so without one there is nothing to open and the
    // call does nothing.
    if (const KuburanManager* registry = KuburanManager::TryGetInstance())
        PanelsManager::Instance().OpenPanel(registry->panelGraveLedger);
}

}  // namespace TamrokCode
