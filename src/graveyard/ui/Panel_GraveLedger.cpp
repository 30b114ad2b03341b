/*
 * Pages through the cemetery's plots and shows each grave of the current plot as a button. Set
 * copies the plot's graves, writes the headings, and has GenerateButtons bind a slot to each grave
 * and hide the rest. A click returns through Btn_OnGraveClicked, which fills the detail view and
 * clears the old selection. Slots are reused from plot to plot, so subscriptions are dropped
 * before each rebuild.
 */
#include "graveyard/ui/Panel_GraveLedger.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TransformClass.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/ui/Btn_GraveBookItem.h"
#include "graveyard/ui/UIDetailLahatCustomization.h"

namespace TamrokCode {

void Panel_GraveLedger::Describe(engine::Schema<Panel_GraveLedger>& schema) {
    using Self = Panel_GraveLedger;
    schema.Base<PanelBase>()
        .Field("parentItemButton", &Self::parentItemButton)
        .Field("defaultItemSlot", &Self::defaultItemSlot)
        .Field("lahanLocked", &Self::lahanLocked)
        .Field("textLahanLockedIndex", &Self::textLahanLockedIndex)
        .Field("textLahanIndex", &Self::textLahanIndex)
        .Field("ui", &Self::ui)
        .Field("currentLand", &Self::currentLand)
        .Property("buttonCount", &Self::ButtonCount)
        .Property("extraButtonCount", &Self::ExtraButtonCount)
        .Operation("NextLand", &Self::NextLand)
        .Operation("PrevLand", &Self::PrevLand)
        .Operation("GenerateButtons", &Self::GenerateButtons);
}

void Panel_GraveLedger::OnStart() {
    manager = engine::Ref<KuburanManager>(KuburanManager::TryGetInstance());
    currentLand = 0;
    KuburanManager* registry = manager.Get();
    // Without a registry or plots the ledger is set to no plot: no graves, no locked marker, and
    // the heading number falls back to 1.
    Set(registry && !registry->Plots().empty() ? registry->Plots().front().Get() : nullptr);
}

void Panel_GraveLedger::OnDestroy() {
    clicks_.Clear();
}

int Panel_GraveLedger::PlotCount() const {
    const KuburanManager* registry = manager.Get();
    return registry ? static_cast<int>(registry->Plots().size()) : 0;
}

void Panel_GraveLedger::Set(LahanChunk* lahan) {
    selectedLand = engine::Ref<LahanChunk>(lahan);
    // A copy, so graves added to the plot later do not appear until Set runs again;
    // GenerateButtons alone works from this list.
    lahats = lahan ? lahan->lahats : std::vector<engine::Ref<Interactable_Lahat>>{};
    const bool locked = lahan && !lahan->isUnlocked;
    if (engine::SceneObject* marker = lahanLocked.Get()) marker->SetActive(locked);
    // Plot indices count from 0, so index 2 is headed as plot 3.
    const std::string number = std::to_string((lahan ? lahan->index : 0) + 1);
    if (engine::ui::UiLabel* label = textLahanLockedIndex.Get())
        label->SetText(UIText("Plot:") + " " + number + " " + UIText("is Locked!"));
    if (engine::ui::UiLabel* label = textLahanIndex.Get()) label->SetText(UIText("Plot:") + " " + number);
    GenerateButtons();
    // Comes after the buttons are rebuilt, so that the new ones are deselected and the detail view
    // lets go of the previous plot's grave.
    Btn_OnGraveClicked(nullptr);
}

// Scene slots are used first, then copies of the first one, made on demand and kept. With 6 scene
// slots, i = 7 gives extra = 1: copies are made until there are two, and the second is returned.
Btn_GraveBookItem* Panel_GraveLedger::SlotAt(size_t i) {
    if (i < defaultItemSlot.size()) return defaultItemSlot[i].Get();
    const size_t extra = i - defaultItemSlot.size();
    const Btn_GraveBookItem* model = defaultItemSlot.empty() ? nullptr : defaultItemSlot.front().Get();
    engine::SceneObject* parent = parentItemButton.Get();
    while (extraItemSlot_.size() <= extra && model) {
        engine::SceneObject& copy = TransformClass::Spawn(model->Object(), parent ? parent : &Object());
        // An entry is added on every pass, even if the copy has no button component, so the loop
        // ends.
        extraItemSlot_.emplace_back(copy.GetComponent<Btn_GraveBookItem>());
    }
    return extra < extraItemSlot_.size() ? extraItemSlot_[extra].Get() : nullptr;
}

void Panel_GraveLedger::GenerateButtons() {
    // The same buttons come back for the next plot; a subscription left over would handle each
    // click twice.
    clicks_.Clear();
    btnLahatItem.clear();
    for (size_t i = 0; i < lahats.size(); ++i) {
        Btn_GraveBookItem* button = SlotAt(i);
        // A grave without a usable slot is skipped, so positions in btnLahatItem need not match
        // those in `lahats`.
        if (!button) continue;
        button->Object().SetActive(true);
        button->Set(lahats[i].Get());
        clicks_ += button->OnGraveClicked.Subscribe(
            [this](Interactable_Lahat* lahat) { Btn_OnGraveClicked(lahat); });
        btnLahatItem.emplace_back(button);
    }
    // Must come last: it treats every slot missing from btnLahatItem as unused.
    EmptyDefaultSlots();
}

void Panel_GraveLedger::EmptyDefaultSlots() {
    auto hideUnused = [this](const std::vector<engine::Ref<Btn_GraveBookItem>>& buttons) {
        for (const engine::Ref<Btn_GraveBookItem>& slot : buttons) {
            Btn_GraveBookItem* button = slot.Get();
            if (!button) continue;
            bool used = false;
            for (const engine::Ref<Btn_GraveBookItem>& inUse : btnLahatItem)
                used = used || inUse.Id() == slot.Id();
            if (used) continue;
            // Emptied as well as hidden, so that the button stops following its former grave's
            // state changes.
            button->Set(nullptr);
            button->Object().SetActive(false);
        }
    };
    hideUnused(defaultItemSlot);
    hideUnused(extraItemSlot_);
}

// Null clears the detail view. The clicked button is deselected with the others and raises its own
// OnSelected after this returns.
void Panel_GraveLedger::Btn_OnGraveClicked(Interactable_Lahat* lahat) {
    if (UIDetailLahatCustomization* view = ui.Get()) view->Set(lahat);
    for (const engine::Ref<Btn_GraveBookItem>& slot : btnLahatItem)
        if (Btn_GraveBookItem* button = slot.Get()) button->SetSelected(false);
}

void Panel_GraveLedger::NextLand() {
    // With 3 plots the last index is 2, where paging stops without wrapping. With none, 0 >= -1
    // returns here, before `manager` is dereferenced.
    if (currentLand >= PlotCount() - 1) return;
    ++currentLand;
    Set(manager->Plots()[static_cast<size_t>(currentLand)].Get());
}

void Panel_GraveLedger::PrevLand() {
    // The plot count is asked as well because `manager` may no longer resolve although currentLand
    // is above 0.
    if (currentLand <= 0 || PlotCount() == 0) return;
    --currentLand;
    Set(manager->Plots()[static_cast<size_t>(currentLand)].Get());
}

}  // namespace TamrokCode
