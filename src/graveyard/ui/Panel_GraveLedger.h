#pragma once

#include <vector>

#include "engine/ui/UiLabel.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class Btn_GraveBookItem;
class Interactable_Lahat;
class KuburanManager;
class LahanChunk;
class UIDetailLahatCustomization;

/// The grave ledger: the graves of one plot at a time as buttons, paged plot by plot, and the grave
/// clicked in the detail view. A plot shows exactly its graves: slots beyond them are hidden, and
/// buttons made for a larger plot are kept for the next one rather than made again.
class Panel_GraveLedger : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_GraveLedger>& schema);
    /// Shows the first plot and no grave.
    void OnStart() override;
    void OnDestroy() override;

    void Set(LahanChunk* lahan);
    /// The next plot; nothing on the last.
    void NextLand();
    /// The previous plot; nothing on the first.
    void PrevLand();
    void GenerateButtons();
    /// Hides the slots no grave of the plot uses.
    void EmptyDefaultSlots();

    engine::Ref<KuburanManager> manager;
    engine::Ref<LahanChunk> selectedLand;
    /// Position of the shown plot in the registry's plot list.
    int currentLand = 0;
    /// Where buttons beyond the default slots are made.
    engine::Ref<engine::SceneObject> parentItemButton;
    std::vector<engine::Ref<Btn_GraveBookItem>> defaultItemSlot;
    engine::Ref<engine::SceneObject> lahanLocked;
    engine::Ref<engine::ui::UiLabel> textLahanLockedIndex;
    engine::Ref<engine::ui::UiLabel> textLahanIndex;
    engine::Ref<UIDetailLahatCustomization> ui;
    std::vector<engine::Ref<Interactable_Lahat>> lahats;
    /// The buttons showing the plot's graves, in grave order.
    std::vector<engine::Ref<Btn_GraveBookItem>> btnLahatItem;

private:
    void Btn_OnGraveClicked(Interactable_Lahat* lahat);
    /// Slot `i`: a default one, else one made earlier, else a new copy of the first default.
    Btn_GraveBookItem* SlotAt(size_t i);
    int PlotCount() const;
    int ButtonCount() const { return static_cast<int>(btnLahatItem.size()); }
    int ExtraButtonCount() const { return static_cast<int>(extraItemSlot_.size()); }

    std::vector<engine::Ref<Btn_GraveBookItem>> extraItemSlot_;
    engine::Subscriptions clicks_;
};

}  // namespace TamrokCode
