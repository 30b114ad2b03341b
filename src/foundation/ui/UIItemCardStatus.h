#pragma once

#include "engine/ui/UiLabel.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "foundation/ui/UIItemCard.h"

namespace TamrokCode {

/// An owned stack: its item on an item card and how many are held.
class UIItemCardStatus : public engine::Component {
public:
    static void Describe(engine::Schema<UIItemCardStatus>& schema);

    /// Keeps the record, shows its item and the amount.
    void Set(const ItemDataStatus& status);
    /// Empties the card, hides the amount and forgets the record.
    void SetEmpty();

    ItemDataStatus currentItemStatus;
    engine::Ref<UIItemCard> uiItemCard;
    engine::Ref<engine::ui::UiLabel> textAmount;
    /// Shown by the panels that lock a card; the card itself never touches it.
    engine::Ref<engine::SceneObject> objectLocked;
};

}  // namespace TamrokCode
