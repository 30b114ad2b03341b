#include "foundation/ui/PanelOpener.h"

#include "foundation/core/TRSave.h"
#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

void PanelOpener::Describe(engine::Schema<PanelOpener>& schema) {
    schema.Operation("SaveAllManual", &PanelOpener::SaveAllManual)
        .Operation("OpenQuest", &PanelOpener::OpenQuest)
        .Operation("OpenAchievement", &PanelOpener::OpenAchievement);
}

void PanelOpener::OnStart() {
    panelManager = engine::Ref<PanelsManager>(&PanelsManager::Instance());
}

void PanelOpener::SaveAllManual() {
    TRSave::SaveAllByButton();
}

void PanelOpener::OpenQuest() {
    PanelsManager::Instance().OpenPanelQuest();
}

void PanelOpener::OpenAchievement() {
    PanelsManager::Instance().OpenPanelAchievement();
}

}  // namespace TamrokCode
