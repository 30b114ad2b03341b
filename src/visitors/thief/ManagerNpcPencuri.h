#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

class NpcPencuri;
class QuestDataSO;

/// Sends thieves: each spawn attempt (bound to the scene's timer) makes a copy of the thief template
/// at the spawn point, while spawning is on, the tutorial quest named is done and fewer than
/// `maxSpawnNpc` thieves are about.
class ManagerNpcPencuri : public TRSingleton<ManagerNpcPencuri> {
public:
    static void Describe(engine::Schema<ManagerNpcPencuri>& schema);

    /// One spawn attempt; the thief made, or nullptr.
    NpcPencuri* SpawnNpcPencuri();
    /// Whether an attempt may make a thief now.
    bool CanSpawnNow() const;
    /// Thieves about.
    int JumlahPencuriDiScene() const;

    bool isSpawnerActive = true;
    /// Thieves come once this quest is completed (none: at once).
    engine::AssetRef<QuestDataSO> questRequiredToSpawn;
    /// An inactive thief each spawn copies; its points and loot are its own.
    engine::Ref<NpcPencuri> templateNpcPencuri;
    engine::Ref<engine::SceneObject> positionSpawn;
    engine::Ref<engine::SceneObject> parentSpawnTransform;
    int maxSpawnNpc = 1;
    std::vector<engine::Ref<NpcPencuri>> listCurrentSpawnNpc;
};

}  // namespace TamrokCode
