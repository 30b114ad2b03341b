#pragma once

namespace TamrokCode {

/// Registers the ghosts and their spawners.
void RegisterGhostsTypes();

}  // namespace TamrokCode
