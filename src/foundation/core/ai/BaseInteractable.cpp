/*
 * Supplies the default behaviour of usable objects: hover text comes from the string tables with a
 * plain fallback, and hover, use and special use each raise an event slot that scenes can connect
 * to.
 */
#include "foundation/core/ai/BaseInteractable.h"

#include "foundation/core/LocalizedText.h"

namespace TamrokCode {

void BaseInteractable::Describe(engine::Schema<BaseInteractable>& schema) {
    using Self = BaseInteractable;
    // HoveringText and the operations end in virtual calls, so a subclass's overrides are what run
    // through the schema as well.
    schema.Field("hoveringText", &Self::hoveringText)
        .Field("localizedHoveringText", &Self::localizedHoveringText)
        .Field("isActiveInteract", &Self::isActiveInteract)
        .Field("enableSpecialInteract", &Self::enableSpecialInteract)
        .Event("OnActiveHoverByPlayer", &Self::OnActiveHoverByPlayer)
        .Event("OnLostHoverByPlayer", &Self::OnLostHoverByPlayer)
        .Event("OnInteracted", &Self::OnInteracted)
        .Event("OnSpecialInteracted", &Self::OnSpecialInteracted)
        .Property("HoveringText", &Self::HoveringTextNow)
        .Operation("HoverByPlayer", &Self::HoverByPlayer)
        .Operation("Interact", &Self::Interact)
        .Operation("SpecialInteract", &Self::SpecialInteract);
}

std::string BaseInteractable::GetHoveringText() const {
    engine::text::LocalizedString text = localizedHoveringText;
    // LocalizedText prefers the string's own fallback to the plain text, so it is cleared, on a
    // copy, to let hoveringText win when no entry is found.
    text.fallback.clear();
    return LocalizedText(text, hoveringText);
}

std::string BaseInteractable::GetSpecialInteractText() const {
    return "Special";
}

void BaseInteractable::HoverByPlayer(bool isHover) {
    (isHover ? OnActiveHoverByPlayer : OnLostHoverByPlayer).Raise();
}

void BaseInteractable::Interact(engine::Ref<engine::SceneObject>) {
    // The flag blocks only this event; hovering and special use go on working without it.
    if (isActiveInteract) OnInteracted.Raise();
}

void BaseInteractable::SpecialInteract() {
    // enableSpecialInteract is not tested here, so callers have to check it themselves.
    OnSpecialInteracted.Raise();
}

}  // namespace TamrokCode
