/*
 * Runs a panel from enabling to destruction and switches its tabs. Enabling registers it with
 * PanelsManager and hooks the tab buttons; disabling unhooks them and closes it for good, so
 * hiding a panel to show it again later does not work. ClosePanel may start this or be reached
 * from OnDisable, and closed_ lets only the first call through.
 */
#include "foundation/ui/PanelBase.h"

#include "engine/scene/SceneObject.h"
#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

void PanelBase::Describe(engine::Schema<PanelBase>& schema) {
    schema.Field("isMultipleTab", &PanelBase::isMultipleTab)
        .Field("isOnlySetAlphaToDisablingPanel", &PanelBase::isOnlySetAlphaToDisablingPanel)
        .Field("buttonsTab", &PanelBase::buttonsTab)
        .Field("panelsTab", &PanelBase::panelsTab)
        .Field("panelsTabCanvasGroup", &PanelBase::panelsTabCanvasGroup)
        .Field("currentTabIndex", &PanelBase::currentTabIndex)
        .Event("OnPanelTabSwicthed", &PanelBase::OnPanelTabSwicthed)
        .Event("OnClosed", &PanelBase::OnClosed)
        .Operation("ClosePanel", &PanelBase::ClosePanel)
        .Operation("OpenTabPanel", &PanelBase::OpenTabPanel);
}

void PanelBase::OnEnable() {
    PanelsManager::Instance().AddPanelOpen(*this);
    InitalizeButtonTab();
}

void PanelBase::OnDisable() {
    UnInitalizeButtonTab();
    ClosePanel();
}

void PanelBase::ClosePanel() {
    if (closed_) return;
    // Set before the steps below because deactivating the object leads to OnDisable, which calls
    // ClosePanel again.
    closed_ = true;
    OnClosed.Raise();
    if (Object().ActiveSelf()) Object().SetActive(false);
    if (PanelsManager* manager = PanelsManager::TryGetInstance()) manager->ClosePanel(*this);
    if (!Object().Destroying()) Object().Destroy();
}

void PanelBase::OpenTabPanel(int index) {
    // currentTabIndex starts at 0, so a first call with 0 changes no page and raises nothing; the
    // authored state must already show that tab.
    if (index == currentTabIndex) return;
    currentTabIndex = index;
    if (isOnlySetAlphaToDisablingPanel) {
        for (size_t i = 0; i < panelsTabCanvasGroup.size(); ++i) {
            engine::ui::UiCanvasGroup* page = panelsTabCanvasGroup[i].Get();
            if (!page) continue;
            const bool shown = static_cast<int>(i) == index;
            // Pages stay active in this mode. With index 1 of three, page 1 gets alpha 1 and
            // input, while pages 0 and 2 get alpha 0 and no input.
            page->Object().SetActive(true);
            page->SetAlpha(shown ? 1.0f : 0.0f);
            page->SetInteractable(shown);
            page->SetBlocksPointer(shown);
        }
    } else {
        for (size_t i = 0; i < panelsTab.size(); ++i)
            if (engine::SceneObject* page = panelsTab[i].Get()) page->SetActive(static_cast<int>(i) == index);
    }
    OnPanelTabSwicthed.Raise(index);
}

void PanelBase::InitalizeButtonTab() {
    if (!isMultipleTab) return;
    // Clearing first keeps a repeated call from hooking a button twice.
    tabClicks_.clear();
    for (size_t i = 0; i < buttonsTab.size(); ++i)
        if (engine::ui::UiButton* button = buttonsTab[i].Get())
            tabClicks_.push_back(button->OnClick.Subscribe([this, i] { OpenTabPanel(static_cast<int>(i)); }));
}

void PanelBase::UnInitalizeButtonTab() {
    tabClicks_.clear();
}

}  // namespace TamrokCode
