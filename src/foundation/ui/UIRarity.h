#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiLabel.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

/// One rarity star: its filled look is a child object shown or hidden.
class UIStarItem : public engine::Component {
public:
    static void Describe(engine::Schema<UIStarItem>& schema);
    void Activate();
    void Deactivate();

    engine::Ref<engine::SceneObject> fillStar;
};

/// Shows a rarity as one to five filled stars, or as a word for the two highest rarities.
class UIRarity : public engine::Component {
public:
    static void Describe(engine::Schema<UIRarity>& schema);

    void SetRarity(ITEM_RARITY rarity);
    /// Every star hidden, no text.
    void SetRarityEmpty();
    void ActivateAllStarParent(bool isActive);
    /// Every fill hidden, then the first `count` shown.
    void SetStar(int count);
    void DisableAllStar();

    bool isStar = false;
    bool isText = false;
    std::vector<engine::Ref<UIStarItem>> stars;
    engine::Ref<engine::ui::UiLabel> textRarity;

private:
    void SetText(const std::string& text);
};

}  // namespace TamrokCode
