/*
 * Guards the developer panel: OnCreate destroys the object in runs without the developer option,
 * and Open opens the panel from panelTemplate.
 */
#include "services/dev/DeveloperTools.h"

#include "engine/Engine.h"
#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

void DeveloperTools::Describe(engine::Schema<DeveloperTools>& schema) {
    schema.Field("panelTemplate", &DeveloperTools::panelTemplate).Operation("Open", &DeveloperTools::Open);
}

bool DeveloperTools::Enabled() {
    const engine::Engine* engine = engine::Engine::Current();
    return engine && engine->Options().developer;
}

void DeveloperTools::OnCreate() {
    if (!Enabled()) Object().Destroy();
}

void DeveloperTools::Open() {
    // A panel that is gone or already closed does not count as open, so a new one may follow.
    if (open_.Get() && !open_.Get()->IsClosed()) return;
    open_ = PanelsManager::Instance().OpenPanel(panelTemplate);
}

}  // namespace TamrokCode
