#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "engine/text/LocalizedString.h"

namespace TamrokCode {

/// Base of everything the player can use: the player's targeting shows its hover text and calls its
/// use and special use. Subclasses override the operations; the base raises the scene's event slots.
class BaseInteractable : public engine::Component {
public:
    static void Describe(engine::Schema<BaseInteractable>& schema);

    /// The localised hover text; `hoveringText` when it names nothing the tables hold.
    virtual std::string GetHoveringText() const;
    virtual std::string GetSpecialInteractText() const;
    /// Raises OnActiveHoverByPlayer when the player starts aiming at it, OnLostHoverByPlayer when he stops.
    virtual void HoverByPlayer(bool isHover);
    /// Used by `interactor` (the player, or a worker): raises OnInteracted while `isActiveInteract`.
    virtual void Interact(engine::Ref<engine::SceneObject> interactor);
    /// Raises OnSpecialInteracted; the player is offered the special use only with `enableSpecialInteract`.
    virtual void SpecialInteract();

    std::string hoveringText = "Interact";
    engine::text::LocalizedString localizedHoveringText;
    bool isActiveInteract = true;
    bool enableSpecialInteract = false;
    engine::EventSlot<> OnActiveHoverByPlayer;
    engine::EventSlot<> OnLostHoverByPlayer;
    engine::EventSlot<> OnInteracted;
    engine::EventSlot<> OnSpecialInteracted;

private:
    std::string HoveringTextNow() const { return GetHoveringText(); }
};

}  // namespace TamrokCode
