#pragma once

namespace TamrokCode {

/// Registers the flower stall's components: its manager, line, counter and panel.
void RegisterStallTypes();

}  // namespace TamrokCode
