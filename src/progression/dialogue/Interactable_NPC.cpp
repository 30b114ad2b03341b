/*
 * Connects a character in the scene to his profile and to the dialogue system. On creation the
 * actor and controller are found and filled from the profile, and a language change fills them
 * again. Interact leads to StartDialog, which prepares the blackboard, starts the tree and turns
 * the player; the controller's callback later reaches OnFinishDialog.
 */
#include "progression/dialogue/Interactable_NPC.h"

#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueTreeController.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/data/NPCProfileSO.h"
#include "player/PlayerTransformClass.h"

namespace TamrokCode {

namespace {
/// Seconds the player takes to turn to the character he talks to.
constexpr float kTurnToSpeakerSeconds = 0.3f;
}  // namespace

void Interactable_NPC::Describe(engine::Schema<Interactable_NPC>& schema) {
    using Self = Interactable_NPC;
    schema.Base<BaseInteractable>()
        .Field("dialogueActor", &Self::dialogueActor)
        .Field("dialogueTreeController", &Self::dialogueTreeController)
        .Field("npcProfileData", &Self::npcProfileData)
        .Event("OnNPCStartDialog", &Self::OnNPCStartDialog)
        .Event("OnNPCFinishDialog", &Self::OnNPCFinishDialog)
        .Operation("StartDialog", &Self::StartDialog)
        .Operation("InitializeNPCActor", &Self::InitializeNPCActor);
}

void Interactable_NPC::OnCreate() {
    // References already set win; only empty ones are looked up on this object. This has to come
    // before InitializeNPCActor, which skips whatever is still missing.
    if (!dialogueActor) dialogueActor = GetComponent<engine::dialogue::DialogueActor>();
    if (!dialogueTreeController)
        dialogueTreeController = GetComponent<engine::dialogue::DialogueTreeController>();
    InitializeNPCActor();
}

void Interactable_NPC::OnStart() {
    // The actor is given the name as finished text, so a language change needs a new pass.
    // GetHoveringText asks the profile on each call and needs none.
    localeChanged_ = engine::text::Localization::Get().LocaleChanged.Subscribe(
        [this](const std::string&) { InitializeNPCActor(); });
}

void Interactable_NPC::InitializeNPCActor() {
    const NPCProfileSO* profile = npcProfileData.Get();
    if (!profile) return;
    if (engine::dialogue::DialogueActor* actor = dialogueActor.Get()) {
        actor->typingSounds = profile->typingSounds;
        actor->actorName = profile->GetLocalizedNpcName();
        actor->portrait = profile->npcSprite;
    }
    // A graph already set is kept, so the profile's tree is only a default and repeated calls do
    // not swap it.
    if (engine::dialogue::DialogueTreeController* controller = dialogueTreeController.Get())
        if (!controller->graph && profile->dialogueAsset) controller->graph = profile->dialogueAsset;
}

std::string Interactable_NPC::GetHoveringText() const {
    const NPCProfileSO* profile = npcProfileData.Get();
    return profile ? profile->GetLocalizedNpcName() : BaseInteractable::GetHoveringText();
}

void Interactable_NPC::HoverByPlayer(bool isHover) {
    BaseInteractable::HoverByPlayer(isHover);
}

void Interactable_NPC::Interact(engine::Ref<engine::SceneObject>) {
    if (isActiveInteract) OnInteracted.Raise();
    StartDialog();
}

void Interactable_NPC::StartDialog() {
    engine::dialogue::DialogueTreeController* controller = dialogueTreeController.Get();
    // Lines greet the keeper by name through the blackboard ("{playerName}").
    if (controller && controller->blackboard)
        if (Player::PlayerManager* hub = Player::PlayerManager::instance().Get())
            controller->blackboard->SetText("playerName", hub->GetPlayerName());
    // The callback holds a Ref, not a bare pointer, because the character may be gone when the
    // dialogue ends; Get then gives null and no finish event is raised.
    if (controller)
        controller->StartDialogue([self = engine::Ref<Interactable_NPC>(this)](bool success) {
            if (Interactable_NPC* npc = self.Get()) npc->OnFinishDialog(success);
        });
    OnNPCStartDialog.Raise();
    Player::PlayerTransformClass::RotatePlayerLookAt(Object().Position(), kTurnToSpeakerSeconds);
}

// The result is dropped: listeners hear of a failed dialogue just as of a successful one.
void Interactable_NPC::OnFinishDialog(bool) {
    OnNPCFinishDialog.Raise();
}

}  // namespace TamrokCode
