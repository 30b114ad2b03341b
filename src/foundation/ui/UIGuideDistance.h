#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiLabel.h"

namespace TamrokCode {

/// Points an arrow from a source towards a target and shows the distance between them, every frame
/// while a guide is set.
class UIGuideDistance : public engine::Component {
public:
    static void Describe(engine::Schema<UIGuideDistance>& schema);
    void OnUpdate(float dt) override;
    /// Clears the guide: a guide lasts only while its object is active.
    void OnDisable() override;

    /// Activates the guide's object and guides to `target`, from the player when `isPlayerAsSource`,
    /// else from `source`. A second call replaces both.
    void SetGuideDistance(engine::Ref<engine::SceneObject> target, engine::Ref<engine::SceneObject> source,
                          bool isPlayerAsSource);
    /// Deactivates the guide's object and hides the warning.
    void StopGuide();
    /// Shows the warning that no grave is ready.
    void SetGuideWarningNoLahat();
    /// Distance text ("12m") and the arrow's forward along the level way to the target; a source on
    /// the target shows "0m" and leaves the arrow as it is.
    void SetGuide();

    engine::Ref<engine::SceneObject> arrowTransform;
    engine::Ref<engine::ui::UiLabel> textDistance;
    engine::Ref<engine::SceneObject> warningNoLahat;
    bool hasSet = false;
    engine::Ref<engine::SceneObject> sourceTransform;
    engine::Ref<engine::SceneObject> targetTransform;
};

}  // namespace TamrokCode
