/*
 * Opens the dressing panel for a station and exposes the team list and panel template to the
 * schema. Station and template are checked first; only then is the panel opened through
 * PanelsManager and handed the station.
 */
#include "graveyard/staff/PallbearerManager.h"

#include "engine/scene/Schema.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/ui/Panel_CustomizePallbearerBase.h"

namespace TamrokCode {

void PallbearerManager::Describe(engine::Schema<PallbearerManager>& schema) {
    schema.Field("pallbearers", &PallbearerManager::pallbearers)
        .Field("panelCustomizePallbearer", &PallbearerManager::panelCustomizePallbearer)
        .Operation("OpenPanelCustomizePallbearer", &PallbearerManager::OpenPanelCustomizePallbearer);
}

void PallbearerManager::OpenPanelCustomizePallbearer(engine::Ref<Interactable_PallbearerBase> pallBase) {
    Interactable_PallbearerBase* station = pallBase.Get();
    if (!station || !panelCustomizePallbearer) return;
    // The cast also gives null for an opened panel of another type, which then gets no station.
    if (auto* panel = dynamic_cast<Panel_CustomizePallbearerBase*>(
            PanelsManager::Instance().OpenPanel(panelCustomizePallbearer)))
        panel->Set(station);
}

}  // namespace TamrokCode
