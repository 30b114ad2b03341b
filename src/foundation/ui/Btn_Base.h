#pragma once

#include "engine/core/Event.h"
#include "engine/scene/EventSlot.h"
#include "engine/ui/UiButton.h"
#include "foundation/core/feedback/SfxManager.h"

namespace TamrokCode {

/// The game's button: listens to the interface button on its object, raises OnButtonClicked, plays
/// the button sound and calls the hook subclasses fill.
class Btn_Base : public engine::Component {
public:
    static void Describe(engine::Schema<Btn_Base>& schema);
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void OnClicked();
    virtual void OnClickAdditionFunction() {}
    engine::ui::UiButton* GetButton() const { return btn.Get(); }

    SoundClip overrideClickAudioSFX;
    engine::EventSlot<> OnButtonClicked;

protected:
    engine::Ref<engine::ui::UiButton> btn;

private:
    engine::Subscription click_;
};

}  // namespace TamrokCode
