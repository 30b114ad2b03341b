#pragma once

#include "engine/scene/Asset.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/data/RewardData.h"
#include "foundation/ui/UIRarity.h"

namespace engine::ui {
class ModelPicture;
}

namespace TamrokCode {

struct ItemDataStatus;

/// Shows one item (or an amount of money): its icon, name, description and rarity.
class UIItemCard : public engine::Component {
public:
    static void Describe(engine::Schema<UIItemCard>& schema);
    /// Empties itself unless the content set it (`isEditorSetOnly`).
    void OnCreate() override;

    /// None shows the empty card.
    void Set(const ItemData* item);
    /// The owned record's item; the empty card when it resolves to none.
    void Set(const ItemDataStatus& status);
    /// The money's icon and text in both labels; the stored item is kept.
    void Set(Currency currency);
    /// Money or item, without the count; a reward of another type changes nothing.
    void Set(const RewardData& reward);
    void SetEmpty();
    void SetRarity(ITEM_RARITY rarity);
    void SetRarityEmpty();
    const ItemData* GetItemData() const { return itemData.Get(); }
    /// The stat line a skin adds to its description.
    static std::string ShowLocalizedText(const ItemData_Skin& skin);

    bool isEditorSetOnly = false;
    engine::AssetRef<ItemData> itemData;
    engine::Ref<engine::ui::UiIcon> imgIconItem;
    /// Draws the item from its model in place of the icon glyph, when the card has one and the item
    /// has a model; may be missing.
    engine::Ref<engine::ui::ModelPicture> imgPictureItem;
    engine::Ref<engine::ui::UiLabel> textItemName;
    engine::Ref<engine::ui::UiLabel> textItemDesc;
    engine::Ref<UIRarity> rarityStar;

private:
    void ShowIcon(const std::string& glyph, const std::string& style);
    /// Shows `item` drawn from its model; false (and the picture hidden) when it has none.
    bool ShowPicture(const ItemData* item);
};

}  // namespace TamrokCode
