#pragma once

namespace TamrokCode::Player {

/// Registers the vehicle's, the rider's and the driver doll's types.
void RegisterVehicleTypes();

}  // namespace TamrokCode::Player
