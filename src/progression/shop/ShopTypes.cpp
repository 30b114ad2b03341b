/*
 * Enters the shop's component classes in the engine's type registry. Each string equals its class
 * name but is written separately, so renaming a class does not change the name it is registered
 * under.
 */
#include "progression/shop/ShopTypes.h"

#include "engine/scene/Component.h"
#include "progression/shop/Btn_ShopItem.h"
#include "progression/shop/Panel_Shop.h"
#include "progression/shop/Panel_Shop_BuyingCart.h"
#include "progression/shop/UI_ShopTabCategory.h"

namespace TamrokCode {

void RegisterShopTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<Btn_ShopItem>("Btn_ShopItem");
    registry.Register<Panel_Shop>("Panel_Shop");
    registry.Register<Panel_Shop_BuyingCart>("Panel_Shop_BuyingCart");
    registry.Register<UI_ShopTabCategory>("UI_ShopTabCategory");
}

}  // namespace TamrokCode
