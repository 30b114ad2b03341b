#pragma once

namespace TamrokCode::Quest {

/// Registers the quest manager and the quest database.
void RegisterQuestTypes();

}  // namespace TamrokCode::Quest
