/*
 * Animates scale and alpha together with two tweens, held as tasks. Each enable plays the
 * entrance, and PopOut ends by deactivating the object.
 */
#include "engine/ui/UiPopIn.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"

namespace engine::ui {

void UiPopIn::Describe(Schema<UiPopIn>& schema) {
    schema.Field("seconds", &UiPopIn::seconds)
        .Field("fromScale", &UiPopIn::fromScale)
        .Field("fromAlpha", &UiPopIn::fromAlpha)
        .Property("alpha", &UiPopIn::Alpha)
        .Operation("Play", &UiPopIn::Play)
        .Operation("PopOut", &UiPopIn::PopOut);
}

void UiPopIn::OnCreate() {
    // Must be read before Play first changes the scale. Both animations work from this value, so
    // replaying midway does not shrink the element for good.
    rest_ = Object().LocalScale();
}

void UiPopIn::OnEnable() {
    Play();
}

void UiPopIn::Play() {
    Object().SetLocalScale(rest_ * fromScale);
    alpha_ = fromAlpha;
    scaling_ = Start(ScaleTo(Object().Self(), rest_, seconds, {Ease::OutBack, true, {}}));
    // Fades in 60% of the time, 0.144 of the default 0.24 seconds, so the element is opaque before
    // it settles.
    fading_ = Start(
        TweenValue(fromAlpha, 1, seconds * 0.6f, [this](float a) { alpha_ = a; }, {Ease::OutQuad, true, {}}));
}

void UiPopIn::PopOut() {
    Ref<SceneObject> self = Object().Self();
    scaling_ =
        Start(ScaleTo(self, rest_ * fromScale, seconds * 0.6f, {Ease::InQuad, true, [self] {
                                                                    // The object may be gone by now, so it is reached
                                                                    // through the reference.
                                                                    if (SceneObject* object = self.Get())
                                                                        object->SetActive(false);
                                                                }}));
    // Starts from the current alpha, so leaving during the entrance does not flash.
    fading_ = Start(TweenValue(alpha_, fromAlpha, seconds * 0.6f, [this](float a) { alpha_ = a; },
                               {Ease::InQuad, true, {}}));
}

}  // namespace engine::ui
