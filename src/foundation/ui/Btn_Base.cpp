/*
 * Turns a click on the object's UiButton into OnClicked. OnCreate must find the button before
 * OnStart subscribes to it, and OnDestroy drops the subscription, whose lambda holds this.
 */
#include "foundation/ui/Btn_Base.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void Btn_Base::Describe(engine::Schema<Btn_Base>& schema) {
    schema.Field("overrideClickAudioSFX", &Btn_Base::overrideClickAudioSFX)
        .Event("OnButtonClicked", &Btn_Base::OnButtonClicked)
        .Operation("OnClicked", &Btn_Base::OnClicked);
}

void Btn_Base::OnCreate() {
    btn = engine::Ref<engine::ui::UiButton>(GetComponent<engine::ui::UiButton>());
    if (!btn) engine::log::Error("{}: a button needs a UiButton on its object", DebugName());
}

void Btn_Base::OnStart() {
    // The lambda calls the virtual OnClicked, so a subclass that overrides it receives the click.
    if (engine::ui::UiButton* button = btn.Get()) click_ = button->OnClick.Subscribe([this] { OnClicked(); });
}

void Btn_Base::OnDestroy() {
    click_.Reset();
}

void Btn_Base::OnClicked() {
    OnButtonClicked.Raise();
    SfxManager::Instance().PlayButtonSFX(overrideClickAudioSFX);
    OnClickAdditionFunction();
}

}  // namespace TamrokCode
