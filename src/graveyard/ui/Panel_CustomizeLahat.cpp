/*
 * Passes the grave, null included, straight to the detail view and keeps no copy; without a view
 * the call does nothing.
 */
#include "graveyard/ui/Panel_CustomizeLahat.h"

#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/ui/UIDetailLahatCustomization.h"

namespace TamrokCode {

void Panel_CustomizeLahat::Describe(engine::Schema<Panel_CustomizeLahat>& schema) {
    schema.Base<PanelBase>().Field("ui", &Panel_CustomizeLahat::ui);
}

void Panel_CustomizeLahat::Set(Interactable_Lahat* lahat) {
    if (UIDetailLahatCustomization* view = ui.Get()) view->Set(lahat);
}

}  // namespace TamrokCode
