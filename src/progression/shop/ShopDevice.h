#pragma once

namespace TamrokCode {

/// Played on a touch screen, which picks the entries' touch prices; keyboard and mouse when the
/// scene has no device selector.
bool IsShopPlayedOnTouch();

}  // namespace TamrokCode
