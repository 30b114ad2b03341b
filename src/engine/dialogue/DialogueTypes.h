#pragma once

namespace engine::dialogue {

/// Registers the dialogue and behaviour assets and components, and the engine's own node and task
/// kinds.
void RegisterDialogueTypes();

}  // namespace engine::dialogue
