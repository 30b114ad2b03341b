/*
 * Hands one panel template from a scene-filled list to the shared PanelsManager; the random pick
 * goes through the indexed one, so both meet the same bounds check.
 */
#include "progression/ui/PanelToHighlight.h"

#include "engine/core/Log.h"
#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

void PanelToHighlight::Describe(engine::Schema<PanelToHighlight>& schema) {
    schema.Field("panelToHighlight", &PanelToHighlight::panelToHighlight)
        .Operation("RandomHighlightPanel", &PanelToHighlight::RandomHighlightPanel)
        .Operation("HighlightPanel", &PanelToHighlight::HighlightPanel);
}

void PanelToHighlight::RandomHighlightPanel() {
    if (panelToHighlight.empty()) {
        engine::log::Error("No panels to highlight.");
        return;
    }
    // An empty list would make this range 0 to 0, with no index to draw, hence the early return
    // above.
    HighlightPanel(GetRandom().Range(0, static_cast<int>(panelToHighlight.size())));
}

void PanelToHighlight::HighlightPanel(int index) {
    // Negative values must be refused here, since the cast to size_t below would turn -1 into a
    // huge index.
    if (index < 0 || index >= static_cast<int>(panelToHighlight.size())) {
        engine::log::Error("Index out of range for panelToHighlight array.");
        return;
    }
    PanelsManager::Instance().OpenPanel(panelToHighlight[static_cast<size_t>(index)]);
}

}  // namespace TamrokCode
