/*
 * Hides a list of UI groups during dialogues or on request, and shows them again with the look
 * they had before. OnStart records how each group treats the pointer, then subscribes to dialogue,
 * hide and aim events. Dialogue and hide events end in ActivateCanvasGroup; the aim event only
 * sets a flag and raises scene events. While that flag is set, a request from OnHideHUD to show
 * the groups hides them instead.
 */
#include "progression/dialogue/HUDManager.h"

#include "engine/dialogue/DialogueTreeController.h"
#include "engine/ui/UiRect.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "player/PlayerActionClass.h"

namespace TamrokCode {

void HUDManager::Describe(engine::Schema<HUDManager>& schema) {
    using Self = HUDManager;
    schema.Field("canvasToDisableWhileDialog", &Self::canvasToDisableWhileDialog)
        .Event("OnDialogStart", &Self::OnDialogStart)
        .Event("OnDialogFinish", &Self::OnDialogFinish)
        .Event("OnAimOnAddtion", &Self::OnAimOnAddtion)
        .Event("OnAimOffAddtion", &Self::OnAimOffAddtion)
        .Operation("ActivateCanvasGroup", &Self::ActivateCanvasGroup);
}

void HUDManager::OnStart() {
    using engine::dialogue::DialogueTreeController;
    for (const engine::Ref<engine::ui::UiCanvasGroup>& group : canvasToDisableWhileDialog) {
        // A missing group still gets an entry (false), so index i means the same group in both
        // lists.
        engine::ui::UiCanvasGroup* canvas = group.Get();
        blocksWhenShown_.push_back(canvas && canvas->blocksPointer);
    }
    subscriptions_ += DialogueTreeController::OnAnyDialogueStarted.Subscribe([this](DialogueTreeController&) {
        ActivateCanvasGroup(false);
        OnDialogStart.Raise();
    });
    subscriptions_ +=
        DialogueTreeController::OnAnyDialogueFinished.Subscribe([this](DialogueTreeController&, bool) {
            ActivateCanvasGroup(true);
            OnDialogFinish.Raise();
        });
    // Walking controls given back (a panel closed over aim mode) do not bring the display over the aim.
    subscriptions_ += Input::PlayerInputClass::OnHideHUD.Subscribe(
        [this](bool hide) { ActivateCanvasGroup(!hide && !aiming_); });
    subscriptions_ += Player::PlayerActionClass::OnToggleAimMode.Subscribe([this](bool on) {
        aiming_ = on;
        (on ? OnAimOnAddtion : OnAimOffAddtion).Raise();
    });
}

void HUDManager::ActivateCanvasGroup(bool active) {
    // Only the first of several hides saves the alphas. A group at 0.4 is saved as 0.4; saving
    // again on a second hide would store 0, and the group would come back invisible.
    if (!active && !hidden_) {
        // What each group showed, so that one kept faint (the prompts on a phone) stays so.
        shownAlpha_.clear();
        for (const engine::Ref<engine::ui::UiCanvasGroup>& group : canvasToDisableWhileDialog)
            shownAlpha_.push_back(group ? group->alpha : 1.f);
    }
    for (size_t i = 0; i < canvasToDisableWhileDialog.size(); ++i)
        if (engine::ui::UiCanvasGroup* canvas = canvasToDisableWhileDialog[i].Get()) {
            const float shown = hidden_ && i < shownAlpha_.size() ? shownAlpha_[i] : canvas->alpha;
            canvas->SetAlpha(active ? (hidden_ ? shown : canvas->alpha) : 0.f);
            canvas->SetInteractable(active);
            // A group that lets the pointer through when shown (prompts, crosshair) keeps doing so.
            canvas->SetBlocksPointer(active && (i >= blocksWhenShown_.size() || blocksWhenShown_[i]));
        }
    // Set last because the loop needs the old value: if cleared earlier, a show would keep the
    // current alpha of 0 instead of the saved one.
    hidden_ = !active;
}

}  // namespace TamrokCode
