#pragma once

namespace TamrokCode {

/// Registers the wardrobe: the skin inventory and the change-skin panel.
void RegisterSkinTypes();

}  // namespace TamrokCode
