#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/TRSingleton.h"
#include "visitors/stall/ShopItemTokoBunga.h"

namespace TamrokCode {

class AIPelayat;
class Interactable_TokoBunga;
class ItemData_Bunga;
class Panel_InventoryFiltered;
class Panel_TokoBunga;
class QueueManager;
struct ItemDataStatus;

/// The flower stall: its shelves, its line of customers and the one being served (the front customer).
/// Selling hands the front customer the flower asked for; restocking fills a shelf from the inventory.
/// The shelves are authored with the scene and overlaid from a loaded game.
class TokoBungaManager : public TRSingleton<TokoBungaManager> {
public:
    static void Describe(engine::Schema<TokoBungaManager>& schema);
    void OnStart() override;

    /// Sells one of `itemData_Bunga` (`amount` of it) to the front customer. Refused with a notification,
    /// changing nothing, without a front customer, for another flower than the one asked for, without a
    /// shelf for it or with too few on it.
    void SellBunga(const ItemData_Bunga* itemData_Bunga, bool& isSuccess, int amount = 1);
    /// Restocks the shelf of `item` from the inventory; raises one restock event per flower then on it.
    void AddBunga(const ItemData_Bunga* item);
    /// The stall panel, opened and filled.
    Panel_TokoBunga* OpenPanelTokoBunga();
    /// The inventory narrowed to flowers; each flower clicked restocks its shelf; stays open.
    void OpenRestockPanel();
    /// No shelf holds a flower (also when there are no shelves).
    bool CheckIsItemEmptyAll() const;
    /// The front customer's wanted flower, or nullptr.
    const ItemData_Bunga* GetCurrentTypeBungaPesanan() const;
    /// The first shelf of that flower; none: "Error: NAME Not FOUND!" and nullptr.
    ShopItemTokoBunga* GetShopItemBunga(const ItemData_Bunga* itemData);
    AIPelayat* FrontCustomer() const;

    void SetNpcAntrianPertama(engine::Ref<AIPelayat> pelayat);
    /// Forget the front customer when it is `leaving` (one who walks away from the line), and raise
    /// OnAntrianRefreshed; someone else being served stays served.
    void SetAntrianPertamaNull(const engine::SceneObject* leaving);
    void ClearRefNpcAntrianPertama(const engine::SceneObject* leaving);
    /// Forget the front customer after a sale or a rejection, without raising OnAntrianRefreshed.
    void ForgetFrontCustomer();
    /// One empty shelf per catalogue flower, in catalogue order.
    void InitializeStatus();
    /// A theft takes nothing from the stall.
    void RobStore() {}
    void GiveBackRobbedItem() {}

    engine::Ref<QueueManager> queueManager;
    engine::Ref<Interactable_TokoBunga> interactable_TokoBunga;
    engine::Ref<Panel_TokoBunga> templatePanelTokoBunga;
    /// The flowers customers ask for.
    std::vector<engine::AssetRef<ItemData_Bunga>> allBunga;
    std::vector<ShopItemTokoBunga> statusStockBunga;
    engine::Ref<AIPelayat> AIPelayatPalingDepan;
    engine::Ref<Panel_InventoryFiltered> panelInventoryFiltered;
    engine::EventSlot<> OnAntrianRefreshed;
    engine::EventSlot<> OnAnyStockChanges;

private:
    void OnFirstQueueArrived(engine::SceneObject& head);
    void OnRestockClicked(const ItemDataStatus& record);
    void OnLoadedAll();
    /// By item id, for content and the pilot.
    void SellById(const std::string& itemID);
    void AddById(const std::string& itemID);

    engine::Subscription headArrived_;
    engine::Subscription loaded_;
    engine::Subscriptions restockPanel_;
};

}  // namespace TamrokCode
