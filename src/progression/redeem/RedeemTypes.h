#pragma once

namespace TamrokCode {

/// Registers the redeem-code manager and its panel.
void RegisterRedeemTypes();

}  // namespace TamrokCode
