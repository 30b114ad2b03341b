#pragma once

#include "engine/ui/UiLabel.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class Btn_ChangeableItem;
class Interactable_PallbearerBase;
class ItemData;

/// Dresses a pallbearer station: its base skin and its crew's skin, with the crew's walking speed.
class Panel_CustomizePallbearerBase : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_CustomizePallbearerBase>& schema);
    void OnDestroy() override;

    void Set(Interactable_PallbearerBase* pallBase);

    engine::Ref<Btn_ChangeableItem> btnSkinBase;
    engine::Ref<Btn_ChangeableItem> btnSkinPerson;
    /// The crew's walking speed in metres per second, "1.6ms".
    engine::Ref<engine::ui::UiLabel> textSkinPersonMoveSpeed;
    engine::Ref<Interactable_PallbearerBase> currentPall;

private:
    void Refresh();
    void OnBasePicked(const ItemData* picked);
    void OnPersonPicked(const ItemData* picked);

    engine::Subscriptions pickers_;
};

}  // namespace TamrokCode
