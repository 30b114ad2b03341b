#pragma once

#include <vector>

#include "engine/scene/EventSlot.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"

namespace TamrokCode {

/// Base of every panel opened over the view: registered with the panels manager while enabled,
/// closed once by ClosePanel or by being disabled, with optional tab pages.
class PanelBase : public engine::Component {
public:
    static void Describe(engine::Schema<PanelBase>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// Raises OnClosed, deactivates the panel, unregisters it and destroys it; once per panel.
    void ClosePanel();
    /// Shows tab `index` and raises OnPanelTabSwicthed; nothing when it is already shown.
    void OpenTabPanel(int index);
    void InitalizeButtonTab();
    void UnInitalizeButtonTab();
    bool IsClosed() const { return closed_; }

    bool isMultipleTab = false;
    bool isOnlySetAlphaToDisablingPanel = false;
    std::vector<engine::Ref<engine::ui::UiButton>> buttonsTab;
    std::vector<engine::Ref<engine::SceneObject>> panelsTab;
    std::vector<engine::Ref<engine::ui::UiCanvasGroup>> panelsTabCanvasGroup;
    int currentTabIndex = 0;
    engine::EventSlot<int> OnPanelTabSwicthed;
    engine::EventSlot<> OnClosed;

private:
    std::vector<engine::Subscription> tabClicks_;
    bool closed_ = false;
};

}  // namespace TamrokCode
