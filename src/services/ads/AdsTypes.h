#pragma once

namespace TamrokCode {

/// Registers the advertisements' components.
void RegisterAdsTypes();

}  // namespace TamrokCode
