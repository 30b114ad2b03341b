#pragma once

namespace TamrokCode {

/// Registers the hired workers' roster, brain and task states.
void RegisterWorkersTypes();

}  // namespace TamrokCode
