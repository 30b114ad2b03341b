#pragma once

#include "engine/core/Event.h"
#include "engine/scene/EventSlot.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/ui/Btn_Base.h"

namespace TamrokCode {

class CountdownTimer;
class Interactable_Lahat;
class UIProgressBar;

/// One grave in the ledger: its state icon, its number and the bar of the countdown it waits on; it
/// follows the grave's state changes and reports a click with the grave.
class Btn_GraveBookItem : public Btn_Base {
public:
    static void Describe(engine::Schema<Btn_GraveBookItem>& schema);
    void OnUpdate(float dt) override;
    void OnDestroy() override;

    /// Shows `lahat` and follows it; none empties the button, which a click then leaves alone.
    void Set(Interactable_Lahat* lahat);
    void SetSelected(bool isSelected);
    /// Raises OnGraveClicked with the grave shown, then OnSelected; an empty button does nothing.
    void OnClickAdditionFunction() override;
    Interactable_Lahat* CurrentLahat() const { return currentLahat.Get(); }
    /// The grave's number within its plot, from 1.
    static int LocalNumber(const Interactable_Lahat& lahat);

    engine::Ref<engine::ui::UiIcon> imgIconKuburan;
    /// The grave's number within its plot, from 1.
    engine::Ref<engine::ui::UiLabel> textLahatIndex;
    engine::Ref<UIProgressBar> progressBarNeedAction;
    engine::Ref<UIProgressBar> progressBarActive;
    engine::EventSlot<> OnSelected;
    engine::EventSlot<> OnDeselected;
    engine::EventSlot<> OnSetLocked;
    engine::EventSlot<> OnSetDigged;
    engine::EventSlot<> OnSetNeedAction;
    engine::EventSlot<> OnSetActive;
    engine::EventSlot<> OnSetIdle;
    engine::Ref<Interactable_Lahat> currentLahat;
    engine::Ref<CountdownTimer> lahatTimer;
    engine::Event<Interactable_Lahat*> OnGraveClicked;

private:
    void ShowState();
    static void Show(const engine::Ref<UIProgressBar>& bar, bool shown);

    engine::Subscription stateChanged_;
};

}  // namespace TamrokCode
