#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

class AchievementDataSO;
class AchievementManager;

/// Every achievement of the game, in the order the list shows them.
class AchievementDatabase : public engine::Component {
public:
    static void Describe(engine::Schema<AchievementDatabase>& schema);
    /// Gives the manager its statuses when the scene holds none yet.
    void OnStart() override;

    /// The manager's statuses become one fresh status per achievement, in order.
    void IniatializeStatus();

    engine::Ref<AchievementManager> achievementManager;
    std::vector<engine::AssetRef<AchievementDataSO>> achievementDatas;
};

}  // namespace TamrokCode
