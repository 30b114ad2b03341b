/*
 * Drives the two prompts from two pieces of state: the latest target and whether the UI input is
 * in force. ShowTarget and SetWorldCovered each store one of them and call Refresh, which redraws
 * both prompts from the pair, so the events may arrive in either order. A target found while a
 * panel is open is therefore kept and shown when the character input returns.
 */
#include "progression/ui/UIPlayerHUD.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "player/Player_Interaction.h"

namespace TamrokCode {

namespace {

// An unset reference is passed over here and in Write, so Refresh need not check which prompts and
// labels the scene has assigned.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void Write(const engine::Ref<engine::ui::UiLabel>& label, const std::string& text) {
    if (engine::ui::UiLabel* l = label.Get()) l->SetText(text);
}

/// The target's hover text; "Interact" when it cannot be had.
std::string HoverTextOf(const BaseInteractable& target) {
    // An exception is logged and an empty text is passed over quietly; both end at the fallback,
    // so Refresh still has words to write and goes on to the special-use prompt.
    try {
        std::string text = target.GetHoveringText();
        if (!text.empty()) return text;
    } catch (const std::exception& error) {
        engine::log::Warn("hover text of {} failed: {}", target.Object().Name(), error.what());
    }
    return UIText("Interact");
}

}  // namespace

void UIPlayerHUD::Describe(engine::Schema<UIPlayerHUD>& schema) {
    using Self = UIPlayerHUD;
    schema.Field("playerManager", &Self::playerManager)
        .Field("uiHoveringInteractInteractable", &Self::uiHoveringInteractInteractable)
        .Field("textHoveringInteractInteractable", &Self::textHoveringInteractInteractable)
        .Field("uiHoveringSpecialInteractInteractable", &Self::uiHoveringSpecialInteractInteractable)
        .Field("textHoveringSpecialInteractInteractable", &Self::textHoveringSpecialInteractInteractable)
        .Operation("AnySpecialInteract", &Self::AnySpecialInteract);
}

void UIPlayerHUD::OnCreate() {
    Show(uiHoveringInteractInteractable, false);
}

void UIPlayerHUD::OnStart() {
    if (!playerManager) playerManager = Player::PlayerManager::instance();
    Player::PlayerManager* hub = playerManager.Get();
    Player::Player_Interaction* targeting =
        hub ? hub->Object().GetComponent<Player::Player_Interaction>() : nullptr;
    // Without targeting no target would ever be announced, so the input events are not followed
    // either.
    if (!targeting) {
        engine::log::Warn("{}: no player targeting to follow", Object().Name());
        return;
    }
    subscriptions_ += targeting->OnInteractableFound.Subscribe(
        [this](engine::Ref<BaseInteractable> target) { ShowTarget(target); });
    // Every panel switches the input to its own map when it opens; the last one to close gives the
    // walking or driving controls back.
    subscriptions_ += Input::PlayerInputClass::OnPlayerUIInput.Subscribe([this] { SetWorldCovered(true); });
    subscriptions_ +=
        Input::PlayerInputClass::OnPlayerCharacterInput.Subscribe([this] { SetWorldCovered(false); });
}

void UIPlayerHUD::ShowTarget(const engine::Ref<BaseInteractable>& target) {
    target_ = target;
    Refresh();
}

void UIPlayerHUD::SetWorldCovered(bool covered) {
    worldCovered_ = covered;
    Refresh();
}

void UIPlayerHUD::Refresh() {
    const BaseInteractable* found = target_.Get();
    if (!found || worldCovered_) {
        Show(uiHoveringInteractInteractable, false);
        Show(uiHoveringSpecialInteractInteractable, false);
        return;
    }
    Show(uiHoveringInteractInteractable, true);
    // The text is asked for on each Refresh and not stored, so a target whose wording changed
    // behind a panel comes back with its current words.
    Write(textHoveringInteractInteractable, HoverTextOf(*found));
    Show(uiHoveringSpecialInteractInteractable, found->enableSpecialInteract);
    // The label is written only for a target that offers special use; otherwise it keeps its old
    // text, unseen in the hidden prompt.
    if (found->enableSpecialInteract)
        Write(textHoveringSpecialInteractInteractable, found->GetSpecialInteractText());
}

void UIPlayerHUD::AnySpecialInteract(bool isAny) {
    // Nothing is stored, so the next Refresh shows the prompt again if the target still offers
    // special use.
    if (!isAny) Show(uiHoveringSpecialInteractInteractable, false);
}

}  // namespace TamrokCode
