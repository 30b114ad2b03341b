#pragma once

#include "engine/ui/UiImage.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class DigObject;

/// The minigame's panel: the hint for digging or covering and the progress bar. It has no close
/// button and closes only when its dig or covering completes.
class PanelDigObject : public PanelBase {
public:
    static void Describe(engine::Schema<PanelDigObject>& schema);

    void SetDiggingMode(DigObject& obj);
    void SetCoveringMode(DigObject& obj);
    void SetProgress(float progress);
    void Close();

    engine::Ref<DigObject> digObject;
    engine::Ref<engine::SceneObject> diggingMode;
    engine::Ref<engine::SceneObject> coveringMode;
    engine::Ref<engine::ui::UiImage> fillProgressImg;
};

}  // namespace TamrokCode
