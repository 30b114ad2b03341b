#pragma once

namespace TamrokCode::Quest {

/// Registers the quest manager, the database, the scene bridges, the givers and the compass targets.
void RegisterQuestTypes();

}  // namespace TamrokCode::Quest
