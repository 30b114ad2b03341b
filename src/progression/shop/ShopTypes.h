#pragma once

namespace TamrokCode {

/// The shop panels, their entry buttons, the quantity cart and the shop tabs.
void RegisterShopTypes();

}  // namespace TamrokCode
