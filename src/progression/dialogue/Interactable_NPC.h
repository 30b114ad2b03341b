#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/ai/BaseInteractable.h"

namespace engine::dialogue {
class DialogueActor;
class DialogueTreeController;
}  // namespace engine::dialogue

namespace TamrokCode {

class NPCProfileSO;

/// A character the player can talk to: using him starts his dialogue tree. His actor takes the name,
/// portrait and typing sounds of his profile, and the name follows the language.
class Interactable_NPC : public BaseInteractable {
public:
    static void Describe(engine::Schema<Interactable_NPC>& schema);
    void OnCreate() override;
    void OnStart() override;

    /// The profile's name in the selected language.
    std::string GetHoveringText() const override;
    void HoverByPlayer(bool isHover) override;
    /// Raises OnInteracted while use is on; starts the dialogue in every case.
    void Interact(engine::Ref<engine::SceneObject> interactor) override;
    /// Starts the dialogue, raises OnNPCStartDialog and turns the player to face the character. The
    /// blackboard's "playerName" holds the keeper's name for the lines.
    virtual void StartDialog();
    /// Gives the actor the profile's name, portrait and typing sounds.
    void InitializeNPCActor();
    void OnFinishDialog(bool success);

    engine::Ref<engine::dialogue::DialogueActor> dialogueActor;
    engine::Ref<engine::dialogue::DialogueTreeController> dialogueTreeController;
    engine::AssetRef<NPCProfileSO> npcProfileData;
    engine::EventSlot<> OnNPCStartDialog;
    engine::EventSlot<> OnNPCFinishDialog;

private:
    engine::Subscription localeChanged_;
};

}  // namespace TamrokCode
