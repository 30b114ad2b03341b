#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace engine::ui {
class UiCanvasGroup;
}

namespace TamrokCode {

/// The heads-up display's answer to dialogues and aiming: its groups hide while a dialogue runs or
/// when asked, and stay hidden while aiming; aim mode raises the scene's events.
class HUDManager : public engine::Component {
public:
    static void Describe(engine::Schema<HUDManager>& schema);
    void OnStart() override;

    /// Each group shown and usable (true), or invisible and letting the pointer through. Shown again, a
    /// group takes back the alpha it had when hidden, and one that let the pointer through when the
    /// display started keeps doing so.
    void ActivateCanvasGroup(bool active);

    std::vector<engine::Ref<engine::ui::UiCanvasGroup>> canvasToDisableWhileDialog;
    engine::EventSlot<> OnDialogStart;
    engine::EventSlot<> OnDialogFinish;
    engine::EventSlot<> OnAimOnAddtion;
    engine::EventSlot<> OnAimOffAddtion;

private:
    engine::Subscriptions subscriptions_;
    std::vector<bool> blocksWhenShown_;
    std::vector<float> shownAlpha_;
    bool hidden_ = false;
    bool aiming_ = false;
};

}  // namespace TamrokCode
