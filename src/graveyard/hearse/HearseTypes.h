#pragma once

namespace TamrokCode {

/// Registers the hearse, its queue and spawner, the customer pool and the reception counter.
void RegisterHearseTypes();

}  // namespace TamrokCode
