#pragma once

namespace TamrokCode {

/// Registers the grave ledger and the panels that dress graves and pallbearer stations.
void RegisterGraveyardUiTypes();

}  // namespace TamrokCode
