#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "foundation/data/QuestDataSO.h"

namespace TamrokCode {

class UIItemCompass;
namespace Player {
class PlayerManager;
}
namespace Quest {
class QuestCompassManager;
}

/// The compass bar at the top of the screen: one marker per active quest target, placed by the
/// horizontal angle between the view and the target, with the metres to it, and a fixed marker for
/// home.
class UICompassQuestTracker : public engine::Component {
public:
    static void Describe(engine::Schema<UICompassQuestTracker>& schema);
    void OnStart() override;
    void OnLateUpdate(float dt) override;

    void SetMarkerPosition(engine::ui::UiRect& marker, engine::Ref<engine::SceneObject> target);
    /// A target straight ahead sits in the bar's middle; one at half the field of view or more to a
    /// side sits at that end.
    void SetMarkerPosition(engine::ui::UiRect& marker, engine::Vec3 worldPosition);
    /// The metres from the keeper, rounded half to even, and "m"; empty without keeper or target.
    std::string DistaceFromPlayer(engine::Ref<engine::SceneObject> target) const;
    /// Places and labels every marker; a marker whose target is inactive, gone or no longer a compass
    /// target goes.
    void UpdateMarkerPosision();

    /// The horizontal angle in degrees from the view's heading `forward` to the way `toTarget`,
    /// positive to the right; 0 when either is too short to tell.
    static float SignedAngle(engine::Vec2 toTarget, engine::Vec2 forward);

    engine::Ref<Quest::QuestCompassManager> questCompassManager;
    engine::Ref<Player::PlayerManager> playerManager;
    engine::Ref<engine::SceneObject> playerTransform;
    engine::Ref<engine::SceneObject> mainCam;
    /// The vertical field of view in degrees when no view has been drawn yet.
    float fieldOfView = 52;
    engine::Ref<engine::SceneObject> home;
    engine::Ref<engine::ui::UiRect> compassBar;
    engine::Ref<engine::SceneObject> parentItemCompass;
    engine::Ref<UIItemCompass> templateMainQuest;
    engine::Ref<UIItemCompass> templateSideQuest;
    engine::Ref<engine::ui::UiRect> objectiveMarkerTransformHome;
    engine::Ref<engine::ui::UiLabel> textDistanceHome;
    std::vector<engine::Ref<UIItemCompass>> currentCompassItem;

private:
    void OnCompassItemAdded(engine::Ref<engine::SceneObject> target, QUEST_TYPE type);
    float VerticalFieldOfView() const;
    /// The compass manager lists `target` as a target of either type.
    bool IsTarget(const engine::Ref<engine::SceneObject>& target) const;

    engine::Subscription added_;
};

}  // namespace TamrokCode
