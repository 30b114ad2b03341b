#pragma once

namespace TamrokCode {

/// Registers the settings, their panel and the deletion of saved data.
void RegisterSettingTypes();

}  // namespace TamrokCode
