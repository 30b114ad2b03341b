#pragma once

#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class Interactable_Lahat;
class UIDetailLahatCustomization;

/// Dresses one grave: the grave's detail view alone, opened by the grave's special use.
class Panel_CustomizeLahat : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_CustomizeLahat>& schema);

    void Set(Interactable_Lahat* lahat);

    engine::Ref<UIDetailLahatCustomization> ui;
};

}  // namespace TamrokCode
