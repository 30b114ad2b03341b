#pragma once

#include <functional>

#include "foundation/core/economy/Currency.h"
#include "foundation/ui/Btn_Purchase.h"
#include "foundation/ui/PanelBase.h"
#include "foundation/ui/UIItemCard.h"

namespace TamrokCode {

/// Pays once for one thing (a plot, a grave, a pallbearer base); the caller grants it in OnBought.
class Panel_BuyDirectSingleItem : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_BuyDirectSingleItem>& schema);
    /// Unhooks the purchase button and forgets OnBought.
    void OnDisable() override;

    virtual void Set(const ItemData* itemData, Currency costOverride, std::function<void()> onBought);
    /// Pays `cost`; on success calls OnBought once and closes, else stays open.
    virtual void BtnCost_OnButtonBuyClicked(Currency cost);

    engine::Ref<UIItemCard> itemCard;
    engine::Ref<Btn_Purchase> btnPurchase;

protected:
    std::function<void()> OnBought;

private:
    engine::Subscription purchase_;
};

}  // namespace TamrokCode
