#pragma once

namespace TamrokCode {

/// The inventory panels, their slots, the quick-slot bar and dragging between slots.
void RegisterInventoryTypes();

}  // namespace TamrokCode
