/*
 * Shows one of two hint objects, for digging or for covering, and fills an image to show the
 * progress. Either mode setter stores the object it is given and swaps the hints; the progress
 * arrives separately through SetProgress and is not reset by a change of mode.
 */
#include "graveyard/graves/PanelDigObject.h"

#include "engine/scene/SceneObject.h"
#include "graveyard/graves/DigObject.h"

namespace TamrokCode {

void PanelDigObject::Describe(engine::Schema<PanelDigObject>& schema) {
    schema.Base<PanelBase>()
        .Field("diggingMode", &PanelDigObject::diggingMode)
        .Field("coveringMode", &PanelDigObject::coveringMode)
        .Field("fillProgressImg", &PanelDigObject::fillProgressImg)
        .Operation("SetProgress", &PanelDigObject::SetProgress);
}

void PanelDigObject::SetDiggingMode(DigObject& obj) {
    digObject = engine::Ref<DigObject>(&obj);
    if (engine::SceneObject* covering = coveringMode.Get()) covering->SetActive(false);
    if (engine::SceneObject* digging = diggingMode.Get()) digging->SetActive(true);
}

void PanelDigObject::SetCoveringMode(DigObject& obj) {
    digObject = engine::Ref<DigObject>(&obj);
    if (engine::SceneObject* digging = diggingMode.Get()) digging->SetActive(false);
    if (engine::SceneObject* covering = coveringMode.Get()) covering->SetActive(true);
}

void PanelDigObject::SetProgress(float progress) {
    // The share goes in as given, with no clamping here: 0.5 asks for a half-filled image.
    if (engine::ui::UiImage* fill = fillProgressImg.Get()) fill->fillAmount = progress;
}

void PanelDigObject::Close() {
    ClosePanel();
}

}  // namespace TamrokCode
