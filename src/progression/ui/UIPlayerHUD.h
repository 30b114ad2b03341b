#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiLabel.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/core/player/PlayerManager.h"

namespace TamrokCode {

/// The prompts that name what the player is looking at: the use prompt with the target's hover text,
/// and the special-use prompt for targets that offer one. While a panel covers the world they are hidden,
/// and come back for the latest target once the player walks or drives again.
class UIPlayerHUD : public engine::Component {
public:
    static void Describe(engine::Schema<UIPlayerHUD>& schema);
    void OnCreate() override;
    /// Listens to the targeting on the player hub's object and to the panels opening and closing.
    void OnStart() override;

    /// Shows the prompts for `target`, or hides both for none.
    void ShowTarget(const engine::Ref<BaseInteractable>& target);
    /// false hides the special-use prompt; true changes nothing.
    void AnySpecialInteract(bool isAny);

    /// The scene's player hub when unset.
    engine::Ref<Player::PlayerManager> playerManager;
    engine::Ref<engine::SceneObject> uiHoveringInteractInteractable;
    engine::Ref<engine::ui::UiLabel> textHoveringInteractInteractable;
    engine::Ref<engine::SceneObject> uiHoveringSpecialInteractInteractable;
    engine::Ref<engine::ui::UiLabel> textHoveringSpecialInteractInteractable;

private:
    void Refresh();
    void SetWorldCovered(bool covered);

    engine::Ref<BaseInteractable> target_;
    bool worldCovered_ = false;
    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode
