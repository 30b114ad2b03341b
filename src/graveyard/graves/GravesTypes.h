#pragma once

namespace TamrokCode {

/// Registers the graves, their dig-and-cover minigame and skin slots for content.
void RegisterGravesTypes();

}  // namespace TamrokCode
