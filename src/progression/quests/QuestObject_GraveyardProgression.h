#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace TamrokCode {
class QuestDataSO;
}

namespace TamrokCode::Quest {

/// What of the graveyard a quest counts.
enum class GRAVEYARD_COUNT {
    UNLOCKED_LAHAT = 0,
    DIGGED_LAHAT = 1,
    UNLOCKED_PALLBEARER = 2,
    UNLOCKED_KAVLING = 3,
    /// Graves upgraded at least once that wear a skin of their own, not a default one.
    DRESSED_LAHAT = 4,
    /// Workers hired, deployed or not.
    HIRED_WORKER = 5
};

inline engine::EnumInfo DescribeEnum(GRAVEYARD_COUNT*) {
    return {"GRAVEYARD_COUNT",
            {{"UNLOCKED_LAHAT", 0},
             {"DIGGED_LAHAT", 1},
             {"UNLOCKED_PALLBEARER", 2},
             {"UNLOCKED_KAVLING", 3},
             {"DRESSED_LAHAT", 4},
             {"HIRED_WORKER", 5}}};
}

/// Keeps one quest's progress, while it is active, at least at a count of the graveyard as it stands:
/// the unlocked graves, the graves dug (empty, filled or covered), the bought pallbearer bases, the
/// bought plots, the graves upgraded and dressed or the workers hired. It looks when the quest is taken,
/// after every load and whenever the graveyard changes, so no order of play or restart leaves the quest
/// behind what was already done.
class QuestObject_GraveyardProgression : public engine::Component {
public:
    static void Describe(engine::Schema<QuestObject_GraveyardProgression>& schema);
    void OnStart() override;

    /// The count now.
    int Count() const;
    /// Adds what the quest lacks of the count; completes an active quest already at its target.
    void CheckProgression();

    engine::AssetRef<TamrokCode::QuestDataSO> QuestDataSO;
    GRAVEYARD_COUNT count = GRAVEYARD_COUNT::UNLOCKED_LAHAT;

private:
    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode::Quest
