#pragma once

namespace TamrokCode {

/// Registers the achievement manager, its database and panels.
void RegisterAchievementTypes();

}  // namespace TamrokCode
