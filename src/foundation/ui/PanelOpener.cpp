#include "foundation/ui/PanelOpener.h"

#include "foundation/core/TRSave.h"
#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

void PanelOpener::Describe(engine::Schema<PanelOpener>& schema) {
    schema.Operation("SaveAllManual", &PanelOpener::SaveAllManual);
}

void PanelOpener::OnStart() {
    panelManager = engine::Ref<PanelsManager>(&PanelsManager::Instance());
}

void PanelOpener::SaveAllManual() {
    TRSave::SaveAllByButton();
}

}  // namespace TamrokCode
