#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

class AIPallbearer;
class LahanChunk;
class UIItemCard;

/// One pallbearer team's card on the reception panel: locked, busy or ready, with the crew it wears.
class UIPallbearerStatusCard : public engine::Component {
public:
    static void Describe(engine::Schema<UIPallbearerStatusCard>& schema);

    /// Follows `team`'s busy flag while its base is bought; a locked base shows the lock and reads ready.
    void Set(engine::Ref<AIPallbearer> team);
    /// OnBusy when busy, else OnReady.
    void CastEventBusy(bool busy);

    engine::Ref<engine::SceneObject> lockedGameObject;
    engine::Ref<UIItemCard> pallberarerCard;
    engine::Ref<AIPallbearer> currentPallPerson;
    engine::EventSlot<> OnBusy;
    engine::EventSlot<> OnReady;

private:
    engine::Subscription busy_;
};

/// The row of status cards of the plot the reception panel shows.
class UIPallbearrerStatusesHandler : public engine::Component {
public:
    static void Describe(engine::Schema<UIPallbearrerStatusesHandler>& schema);

    /// The teams of the plot's bases, in base order.
    void OnKavlingChanged(engine::Ref<LahanChunk> kavling);
    void Set(const std::vector<engine::Ref<AIPallbearer>>& teams);
    void ClearCards();

    engine::Ref<engine::SceneObject> parentPallPersonCard;
    engine::Ref<UIPallbearerStatusCard> cardTemplate;
    std::vector<engine::Ref<UIPallbearerStatusCard>> cards;
};

}  // namespace TamrokCode
