/*
 * Runs the flower stall: it tracks the customer being served, sells to that customer, restocks
 * shelves and overlays saved stock. The queue's arrival event sets the front customer, a sale
 * checks that customer's wish against the chosen flower, and the matching shelf does the stock and
 * currency work. Panels do not get pushed values; they listen to `OnAntrianRefreshed` and
 * `OnAnyStockChanges` and read the shared shelf list again. Shelves must exist before a load is
 * applied, because loading only fills in amounts.
 */
#include "visitors/stall/TokoBungaManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/VFXManager.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/registry/KuburanClass.h"
#include "progression/inventory/Panel_InventoryFiltered.h"
#include "services/save/SaveManager.h"
#include "visitors/mourners/AIPelayat.h"
#include "visitors/stall/Interactable_TokoBunga.h"
#include "visitors/stall/Panel_TokoBunga.h"
#include "visitors/stall/QueueManager.h"

namespace TamrokCode {

namespace {
/// Metres above the customer where the sale's money shows.
constexpr float kSaleEffectHeight = 1.5f;

/// The UI text `key` with "{0}" standing for `name`.
std::string Named(std::string_view key, const std::string& name) {
    // Only the first "{0}" is replaced, and 3 is its length. A text without the placeholder comes
    // back unchanged.
    std::string text = UIText(key);
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}
}  // namespace

void TokoBungaManager::Describe(engine::Schema<TokoBungaManager>& schema) {
    schema.Field("queueManager", &TokoBungaManager::queueManager)
        .Field("interactable_TokoBunga", &TokoBungaManager::interactable_TokoBunga)
        .Field("templatePanelTokoBunga", &TokoBungaManager::templatePanelTokoBunga)
        .Field("allBunga", &TokoBungaManager::allBunga)
        .Field("statusStockBunga", &TokoBungaManager::statusStockBunga)
        .Field("AIPelayatPalingDepan", &TokoBungaManager::AIPelayatPalingDepan)
        .Event("OnAntrianRefreshed", &TokoBungaManager::OnAntrianRefreshed)
        .Event("OnAnyStockChanges", &TokoBungaManager::OnAnyStockChanges)
        .Property("isItemEmptyAll", &TokoBungaManager::CheckIsItemEmptyAll)
        .Operation("OpenPanelTokoBunga", &TokoBungaManager::OpenPanelTokoBunga)
        .Operation("OpenRestockPanel", &TokoBungaManager::OpenRestockPanel)
        .Operation("InitializeStatus", &TokoBungaManager::InitializeStatus)
        .Operation("RobStore", &TokoBungaManager::RobStore)
        .Operation("GiveBackRobbedItem", &TokoBungaManager::GiveBackRobbedItem)
        .Operation("SellBunga", &TokoBungaManager::SellById)
        .Operation("AddBunga", &TokoBungaManager::AddById);
}

void TokoBungaManager::OnStart() {
    // Without a queue no arrival is heard, and the front customer can then be set only through
    // `SetNpcAntrianPertama` or the field itself.
    if (QueueManager* line = queueManager.Get())
        headArrived_ = line->OnAnyFirstQueueArrived.Subscribe(
            [this](engine::SceneObject& head) { OnFirstQueueArrived(head); });
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] { OnLoadedAll(); });
}

void TokoBungaManager::OnFirstQueueArrived(engine::SceneObject& head) {
    AIPelayat* pelayat = head.GetComponent<AIPelayat>();
    // A head without an `AIPelayat` component leaves the current front customer in place and
    // raises nothing.
    if (!pelayat) return;
    AIPelayatPalingDepan = engine::Ref<AIPelayat>(pelayat);
    OnAntrianRefreshed.Raise();
}

AIPelayat* TokoBungaManager::FrontCustomer() const {
    return AIPelayatPalingDepan.Get();
}

void TokoBungaManager::SellBunga(const ItemData_Bunga* itemData_Bunga, bool& isSuccess, int amount) {
    // Cleared before the first check, so each early return reports failure whatever the caller
    // passed in.
    isSuccess = false;
    AIPelayat* customer = FrontCustomer();
    if (!customer) {
        TRNotification::ShowNotification(UIText("No Customer Yet!"), NOTIF_TYPE::WARNING);
        return;
    }
    // This compares definition pointers, so the caller must pass the very object the customer
    // refers to. The shelf search below compares item ids instead.
    if (!itemData_Bunga || itemData_Bunga != customer->currentBungaType) {
        TRNotification::ShowNotification(UIText("Wrong Selection!"), NOTIF_TYPE::WARNING);
        return;
    }
    ShopItemTokoBunga* shelf = nullptr;
    // The first shelf with the id is used. Shelves whose id resolves to no flower are skipped, so
    // the id comparison never touches a null definition.
    for (ShopItemTokoBunga& record : statusStockBunga)
        if (record.itemData() && record.itemData()->itemID == itemData_Bunga->itemID) {
            shelf = &record;
            break;
        }
    if (!shelf) {
        TRNotification::ShowNotification(UIText("Error Flower Data!"), NOTIF_TYPE::ERROR);
        return;
    }
    // The shelf checks the amount and takes the payment. Up to here nothing has changed, so a
    // refusal needs no undoing.
    shelf->SellBunga(amount, isSuccess);
    if (!isSuccess) return;

    // The effect shows the selling price once, the same sum the shelf just credited, and reads the
    // customer's position before the customer is told of the sale.
    TRVFX::ShoVFXGetMoneyBlast(itemData_Bunga->sellingPrice,
                               customer->Object().Position() + engine::kUp * kSaleEffectHeight);
    // The reference to the customer's object is taken before `GetFlowerFromShop`, so the dequeue
    // below does not have to go through the component again.
    const engine::Ref<engine::SceneObject> served = customer->Object().Self();
    customer->GetFlowerFromShop();
    if (QueueManager* line = queueManager.Get()) line->Dequeue(served);
    ForgetFrontCustomer();
    // Raised once the stock is reduced and the front customer forgotten, so listeners see the
    // finished sale.
    OnAnyStockChanges.Raise();
    KuburanClass::TriggerEventSellBungaTokoBunga();
}

void TokoBungaManager::AddBunga(const ItemData_Bunga* item) {
    // A null item ends here quietly, while a flower without a shelf has already been reported by
    // the lookup.
    ShopItemTokoBunga* shelf = GetShopItemBunga(item);
    if (!shelf) return;
    const int moved = shelf->AddStockAutoAmount();
    // The count is the stock after restocking, not the amount moved: 4 on the shelf plus 2 moved
    // raises the event 6 times.
    for (int unit = 0; unit < shelf->currentStockAmount; ++unit) KuburanClass::TriggerEventRestockTokoBunga();
    OnAnyStockChanges.Raise();
    // The flowers left the inventory for the shelf: both are kept together.
    if (moved > 0) TRSave::SaveAllByButton();
}

Panel_TokoBunga* TokoBungaManager::OpenPanelTokoBunga() {
    if (!templatePanelTokoBunga) {
        engine::log::Error("{}: no stall panel (templatePanelTokoBunga) to open", Object().Name());
        return nullptr;
    }
    PanelBase* opened = PanelsManager::Instance().OpenPanel(templatePanelTokoBunga);
    auto* panel = opened ? opened->Object().GetComponent<Panel_TokoBunga>() : nullptr;
    if (panel) {
        // The manager is handed over before the panel is filled, since a shelf row prefers its
        // panel's manager to the current singleton.
        panel->manager = engine::Ref<TokoBungaManager>(this);
        panel->Set();
    }
    return panel;
}

void TokoBungaManager::OpenRestockPanel() {
    // Only one restock panel is followed at a time; a second call while it is open does nothing.
    if (panelInventoryFiltered) return;
    // The first catalogue flower serves as the sample for the filter; with an empty catalogue the
    // sample is null.
    const ItemData_Bunga* sample = allBunga.empty() ? nullptr : allBunga.front().Get();
    Panel_InventoryFiltered* panel = PanelsManager::Instance().OpenPanelInventory_Filtered(sample);
    if (!panel) return;
    panelInventoryFiltered = engine::Ref<Panel_InventoryFiltered>(panel);
    // Drops what is left from an earlier panel before the new one is followed, so one click is not
    // handled twice.
    restockPanel_.Clear();
    restockPanel_ += panel->OnSlotItemClicked.Subscribe(
        [this](const ItemDataStatus& record) { OnRestockClicked(record); });
    // Emptying the reference on close lets the next call pass the guard at the top.
    restockPanel_ += panel->OnClosed.Subscribe([this] {
        panelInventoryFiltered = {};
        restockPanel_.Clear();
    });
}

void TokoBungaManager::OnRestockClicked(const ItemDataStatus& record) {
    const ItemData* item = record.data();
    // The cast fails both for an item of another kind and for a record without data. The message
    // then uses the item's name, or the raw id when there is no item to ask.
    if (const auto* flower = dynamic_cast<const ItemData_Bunga*>(item))
        AddBunga(flower);
    else
        TRNotification::ShowNotification(Named("stall.notMatch", item ? item->GetName() : record.itemID),
                                         NOTIF_TYPE::ERROR);
    engine::log::Debug("Listen Item CVlicked");
}

bool TokoBungaManager::CheckIsItemEmptyAll() const {
    return std::none_of(statusStockBunga.begin(), statusStockBunga.end(),
                        [](const ShopItemTokoBunga& shelf) { return shelf.currentStockAmount > 0; });
}

const ItemData_Bunga* TokoBungaManager::GetCurrentTypeBungaPesanan() const {
    const AIPelayat* customer = FrontCustomer();
    return customer ? customer->currentBungaType : nullptr;
}

// The result points into `statusStockBunga`, so use it at once and do not keep it: rebuilding the
// list invalidates it.
ShopItemTokoBunga* TokoBungaManager::GetShopItemBunga(const ItemData_Bunga* itemData) {
    if (!itemData) return nullptr;
    for (ShopItemTokoBunga& shelf : statusStockBunga)
        if (shelf.itemData() && shelf.itemData()->itemID == itemData->itemID) return &shelf;
    TRNotification::ShowNotification(Named("stall.notFound", itemData->GetName()), NOTIF_TYPE::ERROR);
    return nullptr;
}

void TokoBungaManager::SetNpcAntrianPertama(engine::Ref<AIPelayat> pelayat) {
    AIPelayatPalingDepan = pelayat;
    OnAntrianRefreshed.Raise();
}

void TokoBungaManager::SetAntrianPertamaNull(const engine::SceneObject* leaving) {
    const AIPelayat* customer = FrontCustomer();
    // Someone else leaving the line must not end the current service. With no front customer the
    // method still goes on and raises the event.
    if (customer && &customer->Object() != leaving) return;
    AIPelayatPalingDepan = {};
    OnAntrianRefreshed.Raise();
}

void TokoBungaManager::ClearRefNpcAntrianPertama(const engine::SceneObject* leaving) {
    SetAntrianPertamaNull(leaving);
}

void TokoBungaManager::ForgetFrontCustomer() {
    AIPelayatPalingDepan = {};
}

void TokoBungaManager::InitializeStatus() {
    // Existing stock is discarded and pointers into the list become invalid. No stock event is
    // raised here, so open panels are not told.
    statusStockBunga.clear();
    for (const engine::AssetRef<ItemData_Bunga>& flower : allBunga) {
        ShopItemTokoBunga shelf;
        // A catalogue entry that yields no flower still gets a shelf, which keeps shelf positions
        // in step with `allBunga`.
        shelf.SetItemData(flower.Get());
        statusStockBunga.push_back(std::move(shelf));
    }
}

void TokoBungaManager::OnLoadedAll() {
    const SaveManager* save = SaveManager::TryGetInstance();
    // Without loaded stock the shelves keep the amounts they already have.
    if (!save || !save->loaded_stockTokoBunga) return;
    for (const ShopItemTokoBunga& loaded : *save->loaded_stockTokoBunga) {
        // Matching is by id, so a changed shelf order does no harm. Saved entries with no shelf
        // are dropped, and shelves missing from the save keep their amount.
        const auto shelf =
            std::find_if(statusStockBunga.begin(), statusStockBunga.end(),
                         [&](const ShopItemTokoBunga& own) { return own.itemID == loaded.itemID; });
        if (shelf != statusStockBunga.end()) shelf->currentStockAmount = loaded.currentStockAmount;
    }
    // A panel open across a load shows the loaded shelves.
    OnAnyStockChanges.Raise();
}

void TokoBungaManager::SellById(const std::string& itemID) {
    bool isSuccess = false;
    // An unknown id or one of another item kind becomes null and is refused by `SellBunga` with a
    // notification. The result flag is not passed on.
    SellBunga(dynamic_cast<const ItemData_Bunga*>(ItemClass::GetItemByID(itemID)), isSuccess, 1);
}

void TokoBungaManager::AddById(const std::string& itemID) {
    // An id that gives no flower becomes null, and `AddBunga` then returns without a message.
    AddBunga(dynamic_cast<const ItemData_Bunga*>(ItemClass::GetItemByID(itemID)));
}

}  // namespace TamrokCode
