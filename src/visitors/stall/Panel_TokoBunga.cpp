/*
 * Connects the stall panel to the TokoBungaManager, the line of customers and the stall's counter.
 * Set builds the rows, subscribes to the manager, the rows and the skin picker, and shows the
 * present state. From then on the handlers do the work: a queue refresh shows or hides the front
 * order, a stock change raises one of two events, and a sale or a rejection hides the order until
 * the next refresh. Set has to run first, because it fills the manager and counter references that
 * the handlers and OnDisable read.
 */
#include "visitors/stall/Panel_TokoBunga.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/UIItemCard.h"
#include "progression/customize/Btn_ChangeableItem.h"
#include "visitors/mourners/AIPelayat.h"
#include "visitors/stall/Interactable_TokoBunga.h"
#include "visitors/stall/QueueManager.h"
#include "visitors/stall/TokoBungaManager.h"
#include "visitors/stall/UIShopItemTokoBunga.h"

namespace TamrokCode {

void Panel_TokoBunga::Describe(engine::Schema<Panel_TokoBunga>& schema) {
    schema.Base<PanelBase>()
        .Field("manager", &Panel_TokoBunga::manager)
        .Field("defaultUIShopItemBunga", &Panel_TokoBunga::defaultUIShopItemBunga)
        .Field("parentInfoItemOrder", &Panel_TokoBunga::parentInfoItemOrder)
        .Field("itemCardInfoItemOrder", &Panel_TokoBunga::itemCardInfoItemOrder)
        .Field("btnRejectCustomer", &Panel_TokoBunga::btnRejectCustomer)
        .Field("currentTokoBunga", &Panel_TokoBunga::currentTokoBunga)
        .Field("btnSkinTokoBunga", &Panel_TokoBunga::btnSkinTokoBunga)
        .Event("OnAllStockEmpty", &Panel_TokoBunga::OnAllStockEmpty)
        .Event("OnStockNotEmpty", &Panel_TokoBunga::OnStockNotEmpty)
        .Operation("RejectCustomer", &Panel_TokoBunga::RejectCustomer)
        .Operation("OpenRestockPanel", &Panel_TokoBunga::OpenRestockPanel);
}

void Panel_TokoBunga::OnCreate() {
    // Placed rows start hidden, and Set turns on only those that have a shelf: with 4 placed rows
    // and 2 shelves, the last two stay hidden.
    for (const engine::Ref<UIShopItemTokoBunga>& row : defaultUIShopItemBunga)
        if (UIShopItemTokoBunga* live = row.Get()) live->Object().SetActive(false);
}

void Panel_TokoBunga::Set() {
    if (!manager) manager = TokoBungaManager::Current();
    TokoBungaManager* shop = manager.Get();
    if (!shop) return;

    // The old row subscriptions go before the rows are wired again; otherwise a placed row used by
    // two calls of Set would be subscribed twice.
    rowsSold_.Clear();
    uiShopItems.clear();
    const engine::Ref<Panel_TokoBunga> self(this);
    const int defaults = static_cast<int>(defaultUIShopItemBunga.size());
    // The index ties a row to its shelf. With 3 placed rows and 5 shelves, shelves 0 to 2 use the
    // placed rows, while 3 and 4 get copies named Row3 and Row4.
    for (int i = 0; i < static_cast<int>(shop->statusStockBunga.size()); ++i) {
        UIShopItemTokoBunga* row = nullptr;
        if (i < defaults) {
            row = defaultUIShopItemBunga[i].Get();
        } else if (UIShopItemTokoBunga* first =
                       defaults > 0 ? defaultUIShopItemBunga.front().Get() : nullptr) {
            // By now the first row is already active and bound to shelf 0, so the copy needs its
            // own Set call below to point it at shelf i.
            engine::SceneObject& copy = TransformClass::Spawn(first->Object(), first->Object().Parent());
            copy.SetName("Row" + std::to_string(i));
            row = copy.GetComponent<UIShopItemTokoBunga>();
        }
        // No row comes from an empty reference, an empty list of placed rows or a copy lacking the
        // component. The loop ends there, so later shelves get no row either.
        if (!row) break;
        row->Object().SetActive(true);
        row->Set(i, self);
        rowsSold_ += row->OnSell.Subscribe([this] { HideOrder(); });
        uiShopItems.emplace_back(row);
    }

    // Taken before ShowSkin, which reads the worn skin from it; OnDisable later uses the same
    // reference to leave the counter.
    currentTokoBunga = shop->interactable_TokoBunga;
    ShowSkin();
    if (Btn_ChangeableItem* picker = btnSkinTokoBunga.Get())
        skinPicked_ = picker->OnItemChanged.Subscribe([this](const ItemData* picked) { SkinPicked(picked); });

    antrianRefreshed_ = shop->OnAntrianRefreshed.Subscribe([this] { AntrianRefreshed(); });
    stockChanged_ = shop->OnAnyStockChanges.Subscribe([this] { StockChanged(); });
    // The subscriptions only report later changes, so both handlers run once by hand to show a
    // customer already waiting and the stock as it stands.
    AntrianRefreshed();
    StockChanged();
}

void Panel_TokoBunga::StockChanged() {
    const TokoBungaManager* shop = manager.Get();
    // A missing manager counts as empty stock.
    if (!shop || shop->CheckIsItemEmptyAll())
        OnAllStockEmpty.Raise();
    else
        OnStockNotEmpty.Raise();
}

void Panel_TokoBunga::AntrianRefreshed() {
    const TokoBungaManager* shop = manager.Get();
    const bool hasCustomer = shop && shop->FrontCustomer();
    if (engine::SceneObject* order = parentInfoItemOrder.Get()) order->SetActive(hasCustomer);
    // The order is read only while there is a customer; otherwise the card keeps its last content
    // inside the hidden parent.
    if (hasCustomer)
        if (UIItemCard* card = itemCardInfoItemOrder.Get()) card->Set(shop->GetCurrentTypeBungaPesanan());
    if (engine::ui::UiButton* reject = btnRejectCustomer.Get()) reject->SetInteractable(hasCustomer);
}

void Panel_TokoBunga::HideOrder() {
    // Doesn't ask the manager who is in front. AntrianRefreshed brings the order and the button
    // back once a refresh finds a customer.
    if (engine::SceneObject* order = parentInfoItemOrder.Get()) order->SetActive(false);
    if (engine::ui::UiButton* reject = btnRejectCustomer.Get()) reject->SetInteractable(false);
}

void Panel_TokoBunga::RejectCustomer() {
    TokoBungaManager* shop = manager ? manager.Get() : TokoBungaManager::TryGetInstance();
    AIPelayat* customer = shop ? shop->FrontCustomer() : nullptr;
    if (!customer) {
        TRNotification::ShowNotification(UIText("Belum ada customer!"), NOTIF_TYPE::WARNING);
        return;
    }
    // Dequeue matches by reference id, so holding the reference from here on lets it find the
    // entry even if the mourner were gone by then.
    const engine::Ref<engine::SceneObject> rejected = customer->Object().Self();
    customer->SetStateToPulang();
    // Closes up the line, sending those behind to their new slots. The manager's own note of the
    // front customer is separate and is dropped by the next call.
    if (QueueManager* line = shop->queueManager.Get()) line->Dequeue(rejected);
    shop->ForgetFrontCustomer();
    HideOrder();
}

void Panel_TokoBunga::OpenRestockPanel() {
    if (TokoBungaManager* shop = manager ? manager.Get() : TokoBungaManager::TryGetInstance())
        shop->OpenRestockPanel();
}

void Panel_TokoBunga::ShowSkin() {
    const Interactable_TokoBunga* counter = currentTokoBunga.Get();
    if (Btn_ChangeableItem* picker = btnSkinTokoBunga.Get())
        picker->Set(counter ? counter->GetSkinToko() : nullptr);
}

void Panel_TokoBunga::SkinPicked(const ItemData* picked) {
    Interactable_TokoBunga* counter = currentTokoBunga.Get();
    // The cast gives null for an item that is not a skin and for a null pick; then nothing is
    // equipped and the picker is just reset.
    const auto* skin = dynamic_cast<const ItemData_Skin*>(picked);
    if (counter && skin) {
        const ItemData_Skin* before = counter->GetSkinToko();
        counter->SetSkinToko(skin);
        // SetSkinToko returns nothing, so the comparison tells whether the slot took the skin.
        // Picking the skin already worn, or one that is refused, causes no save.
        if (counter->GetSkinToko() != before) TRSave::SaveAllByButton();
    }
    // A refused skin leaves the stall as it was: the picker shows what it wears.
    ShowSkin();
}

void Panel_TokoBunga::OnDisable() {
    // The flag is never cleared, so one panel leaves the counter at most once however often it is
    // disabled. It is set before the call, so a nested disable can't leave twice.
    if (!cashierLeft_) {
        cashierLeft_ = true;
        if (Interactable_TokoBunga* counter = currentTokoBunga.Get()) counter->ExitChasierMode();
    }
    PanelBase::OnDisable();
}

}  // namespace TamrokCode
