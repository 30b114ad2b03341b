#pragma once

namespace TamrokCode {

/// Registers the talking characters, the heads-up display's dialogue answer, the quest graph's
/// manager and the game's dialogue nodes, tasks and conditions.
void RegisterDialogueTypes();

}  // namespace TamrokCode
