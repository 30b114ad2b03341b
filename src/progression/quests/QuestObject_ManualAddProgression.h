#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace TamrokCode {
class QuestDataSO;
}

namespace TamrokCode::Quest {

/// A target that scene events, animations and dialogue call to progress one quest while it is active.
class QuestObject_ManualAddProgression : public engine::Component {
public:
    static void Describe(engine::Schema<QuestObject_ManualAddProgression>& schema);

    void AddProgression(int amount);

    engine::AssetRef<TamrokCode::QuestDataSO> QuestDataSO;
};

}  // namespace TamrokCode::Quest
