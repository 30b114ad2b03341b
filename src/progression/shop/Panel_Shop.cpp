/*
 * Turns a shop list into a grid of entry buttons. Set keeps the list and the keeper, and hands the
 * usable entries to GenerateItemShop, which orders them through SortItems and fills the ready-made
 * buttons before it spawns more from the template. Each button is given this panel and reads the
 * keeper from it when clicked. The click subscriptions gather in buttonClicks_ and are dropped
 * when the panel is destroyed.
 */
#include "progression/shop/Panel_Shop.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "progression/shop/Btn_ShopItem.h"
#include "progression/shop/ShopDevice.h"

namespace TamrokCode {

void Panel_Shop::Describe(engine::Schema<Panel_Shop>& schema) {
    using Self = Panel_Shop;
    schema.Base<PanelBase>()
        .Field("textShopTitle", &Self::textShopTitle)
        .Field("templateButtonShopItem", &Self::templateButtonShopItem)
        .Field("defaultButtonShopItem", &Self::defaultButtonShopItem)
        .Field("currentShopData", &Self::currentShopData)
        .Field("currentNPCProfile", &Self::currentNPCProfile)
        .Field("emptyNotice", &Self::emptyNotice)
        .Property("entryCount", &Self::EntryCount)
        .Operation("BtnShopItem_OnButtonClicked", &Self::BtnShopItem_OnButtonClicked);
}

void Panel_Shop::OnCreate() {
    // GenerateItemShop switches on only as many of these as there are entries, so the surplus
    // stays hidden.
    for (const engine::Ref<Btn_ShopItem>& button : defaultButtonShopItem)
        if (Btn_ShopItem* live = button.Get()) live->Object().SetActive(false);
}

void Panel_Shop::OnDestroy() {
    // The click handlers capture this panel, so they must not outlive it.
    UnSubBtns();
}

void Panel_Shop::Set(const ShopData* shop, const NPCProfileSO* npc) {
    currentShopData = engine::AssetRef<ShopData>(shop);
    currentNPCProfile = engine::AssetRef<NPCProfileSO>(npc);
    if (!shop) {
        engine::log::Warn("{}: a shop panel was opened without a shop list", DebugName());
        // A missing list still takes the normal path with no entries, which lets the empty notice
        // appear.
        GenerateItemShop({});
        return;
    }
    if (engine::ui::UiLabel* title = textShopTitle.Get()) title->SetText(shop->GetName());
    std::vector<const ShopItemDataSO*> entries;
    // Empty references are dropped here because SortItems and the buttons' filling read through
    // every entry.
    for (const engine::AssetRef<ShopItemDataSO>& entry : shop->shopItems)
        if (entry) entries.push_back(entry.Get());
    GenerateItemShop(entries);
}

void Panel_Shop::GenerateItemShop(const std::vector<const ShopItemDataSO*>& entries) {
    const ShopData::SORT_TYPE sortType =
        currentShopData ? currentShopData->sortType : ShopData::SORT_TYPE::NONE;
    const std::vector<const ShopItemDataSO*> sorted = SortItems(entries, sortType, IsShopPlayedOnTouch());
    for (size_t i = 0; i < sorted.size(); ++i) {
        Btn_ShopItem* button = nullptr;
        // With three default buttons and five entries, entries 0 to 2 take the defaults, and 3 and
        // 4 are spawned as Entry3 and Entry4.
        if (i < defaultButtonShopItem.size()) {
            button = defaultButtonShopItem[i].Get();
            if (button) button->Object().SetActive(true);
        } else if (Btn_ShopItem* shape = templateButtonShopItem.Get()) {
            Btn_ShopItem* first =
                defaultButtonShopItem.empty() ? nullptr : defaultButtonShopItem.front().Get();
            // New buttons join the first default button's parent so that they share its place in
            // the hierarchy; with no default button to follow, they go under the panel itself.
            engine::SceneObject* parent = first ? first->Object().Parent() : &Object();
            engine::SceneObject& made = TransformClass::Spawn(shape->Object(), parent);
            made.SetName("Entry" + std::to_string(i));
            made.SetActive(true);
            button = made.GetComponent<Btn_ShopItem>();
        }
        // A default slot whose button is gone, or a missing template, loses that entry from the
        // grid; the entries after it keep their own slots.
        if (!button) continue;
        button->Set(sorted[i], this);
        buttonClicks_ += button->OnButtonClicked.Subscribe([this] { BtnShopItem_OnButtonClicked(); });
        btns.emplace_back(button);
    }
    if (engine::SceneObject* notice = emptyNotice.Get()) notice->SetActive(btns.empty());
}

std::vector<const ShopItemDataSO*> Panel_Shop::SortItems(std::vector<const ShopItemDataSO*> entries,
                                                         ShopData::SORT_TYPE sortType, bool isPlayingMobile) {
    using SORT = ShopData::SORT_TYPE;
    auto name = [](const ShopItemDataSO* entry) {
        // An entry without a single item, such as a bundle, is sorted by its asset path instead of
        // a name.
        return entry->itemToBuy ? entry->itemToBuy->GetName() : entry->Path();
    };
    auto price = [isPlayingMobile](const ShopItemDataSO* entry) {
        return entry->GetCostSingleCurrency(isPlayingMobile).amount;
    };
    switch (sortType) {
        case SORT::NAME_ASCENDING:
            std::stable_sort(entries.begin(), entries.end(),
                             [&](auto* a, auto* b) { return name(a) < name(b); });
            break;
        case SORT::NAME_DESCENDING:
            // Descending order swaps the operands rather than reversing the result, so equal
            // entries keep the list's order. By price, 50, 20, 50 becomes the first 50, the third
            // entry's 50, then 20.
            std::stable_sort(entries.begin(), entries.end(),
                             [&](auto* a, auto* b) { return name(b) < name(a); });
            break;
        case SORT::PRICE_ASCENDING:
            std::stable_sort(entries.begin(), entries.end(),
                             [&](auto* a, auto* b) { return price(a) < price(b); });
            break;
        case SORT::PRICE_DESCENDING:
            std::stable_sort(entries.begin(), entries.end(),
                             [&](auto* a, auto* b) { return price(b) < price(a); });
            break;
        case SORT::NONE:
            break;
    }
    return entries;
}

void Panel_Shop::UnSubBtns() {
    buttonClicks_.Clear();
}

void Panel_Shop::BtnShopItem_OnButtonClicked() {
    engine::log::Debug("Show confirmation ui");
}

int Panel_Shop::EntryCount() const {
    return static_cast<int>(btns.size());
}

}  // namespace TamrokCode
