/*
 * Binds one ledger button to one grave. Set stores the grave and its timer, draws the state once
 * and subscribes to changes; ShowState then picks icon, bar and event from the grave's current
 * state, while OnUpdate only moves the bar that belongs to that state. Clicks go out through
 * OnGraveClicked, and whoever listens decides what else is deselected.
 */
#include "graveyard/ui/Btn_GraveBookItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "foundation/ui/UIProgressBar.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"

namespace TamrokCode {

void Btn_GraveBookItem::Describe(engine::Schema<Btn_GraveBookItem>& schema) {
    using Self = Btn_GraveBookItem;
    schema.Base<Btn_Base>()
        .Field("imgIconKuburan", &Self::imgIconKuburan)
        .Field("textLahatIndex", &Self::textLahatIndex)
        .Field("progressBarNeedAction", &Self::progressBarNeedAction)
        .Field("progressBarActive", &Self::progressBarActive)
        .Event("OnSelected", &Self::OnSelected)
        .Event("OnDeselected", &Self::OnDeselected)
        .Event("OnSetLocked", &Self::OnSetLocked)
        .Event("OnSetDigged", &Self::OnSetDigged)
        .Event("OnSetNeedAction", &Self::OnSetNeedAction)
        .Event("OnSetActive", &Self::OnSetActive)
        .Event("OnSetIdle", &Self::OnSetIdle)
        .Operation("SetSelected", &Self::SetSelected);
}

void Btn_GraveBookItem::Set(Interactable_Lahat* lahat) {
    // Dropped before the grave is swapped, so a button reused for another grave, or emptied, no
    // longer reacts to the old one.
    stateChanged_.Reset();
    currentLahat = engine::Ref<Interactable_Lahat>(lahat);
    lahatTimer = engine::Ref<CountdownTimer>(lahat ? lahat->GetTimer() : nullptr);
    if (engine::ui::UiLabel* label = textLahatIndex.Get())
        label->SetText(lahat ? std::to_string(LocalNumber(*lahat)) : std::string());
    // The label is already blank by now. The icon keeps its last glyph and no state event is
    // raised.
    if (!lahat) {
        if (engine::ui::UiButton* button = GetButton()) button->SetInteractable(false);
        Show(progressBarActive, false);
        Show(progressBarNeedAction, false);
        return;
    }
    ShowState();
    // The state passed with the event is ignored; ShowState reads it from the grave again, so both
    // paths draw the same way.
    stateChanged_ = lahat->OnStateChanged.Subscribe([this](LAHAT_STATE) { ShowState(); });
}

int Btn_GraveBookItem::LocalNumber(const Interactable_Lahat& lahat) {
    // Both indices count from 0: index 2 shows as 3. A grave without a plot falls back to its own
    // index.
    return (lahat.lahan ? KuburanClass::GetLahatLocalIndex(&lahat) : lahat.index()) + 1;
}

void Btn_GraveBookItem::ShowState() {
    const Interactable_Lahat* lahat = currentLahat.Get();
    if (!lahat) return;
    const LAHAT_STATE state = lahat->State();
    if (engine::ui::UiButton* button = GetButton()) button->SetInteractable(lahat->isUnlocked);
    const std::string glyph = KuburanClass::GetIconLahatState(state);
    // A state without a glyph leaves the previous icon in place.
    if (engine::ui::UiIcon* icon = imgIconKuburan.Get(); icon && !glyph.empty()) icon->SetIcon(glyph);
    // Being locked outranks the state: only OnSetLocked is raised, whatever the grave holds.
    if (!lahat->isUnlocked) {
        OnSetLocked.Raise();
        return;
    }
    if (state == LAHAT_STATE::ACTIVE_FILLED) {
        Show(progressBarNeedAction, false);
        Show(progressBarActive, true);
        OnSetActive.Raise();
        return;
    }
    Show(progressBarActive, false);
    Show(progressBarNeedAction, state == LAHAT_STATE::DIGGED_FILLED);
    if (state == LAHAT_STATE::DIGGED_FILLED)
        OnSetNeedAction.Raise();
    else
        OnSetIdle.Raise();
}

void Btn_GraveBookItem::Show(const engine::Ref<UIProgressBar>& bar, bool shown) {
    if (UIProgressBar* found = bar.Get()) found->Object().SetActive(shown);
}

void Btn_GraveBookItem::OnUpdate(float) {
    const Interactable_Lahat* lahat = currentLahat.Get();
    const CountdownTimer* timer = lahatTimer.Get();
    if (!lahat || !timer) return;
    const LAHAT_STATE state = lahat->State();
    // One branch makes a temporary, so the whole expression yields a copy, which the const
    // reference keeps alive to the end of the function. In other states the copy is empty and no
    // bar is moved.
    const engine::Ref<UIProgressBar>& bar = state == LAHAT_STATE::ACTIVE_FILLED ? progressBarActive
                                            : state == LAHAT_STATE::DIGGED_FILLED
                                                ? progressBarNeedAction
                                                : engine::Ref<UIProgressBar>{};
    if (UIProgressBar* shown = bar.Get()) shown->Set(timer->GetProgressTime());
}

void Btn_GraveBookItem::OnClickAdditionFunction() {
    Interactable_Lahat* lahat = currentLahat.Get();
    if (!lahat) return;
    // The order matters: the ledger answers OnGraveClicked by deselecting all its buttons, this
    // one included. OnSelected must come afterwards, or the clicked button would end up
    // deselected.
    OnGraveClicked.Raise(lahat);
    OnSelected.Raise();
}

// Keeps no selected flag; it only raises the event, so repeated calls raise it again.
void Btn_GraveBookItem::SetSelected(bool isSelected) {
    if (isSelected)
        OnSelected.Raise();
    else
        OnDeselected.Raise();
}

void Btn_GraveBookItem::OnDestroy() {
    Btn_Base::OnDestroy();
    stateChanged_.Reset();
}

}  // namespace TamrokCode
