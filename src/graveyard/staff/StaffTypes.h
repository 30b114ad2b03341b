#pragma once

namespace TamrokCode {

/// Registers the pallbearer stations, teams, crews and the families of the deceased.
void RegisterStaffTypes();

}  // namespace TamrokCode
