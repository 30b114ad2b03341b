/*
 * Ages a money label each frame and drives its rise and fade from one progress value, then
 * destroys the object when that value reaches 1.
 */
#include "foundation/ui/VFXGetMoney.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiWorldAnchor.h"
#include "foundation/core/NumberFormatter.h"

namespace TamrokCode {

void VFXGetMoney::Describe(engine::Schema<VFXGetMoney>& schema) {
    schema.Field("textAmount", &VFXGetMoney::textAmount)
        .Field("lifeSeconds", &VFXGetMoney::lifeSeconds)
        .Field("rise", &VFXGetMoney::rise);
}

void VFXGetMoney::OnUpdate(float dt) {
    age_ += dt;
    // A life of zero or less counts as over at once, which also avoids the division.
    const float t = lifeSeconds > 0 ? age_ / lifeSeconds : 1.0f;
    // Rises fast and then slows: halfway through the life it has covered 0.75 of the rise.
    if (auto* anchor = GetComponent<engine::ui::UiWorldAnchor>()) anchor->screenOffset.y = rise * t * (2 - t);
    // Opaque for the first 60 percent of the life, then fades evenly: at 0.8 the alpha is about
    // 0.5.
    if (auto* group = GetComponent<engine::ui::UiCanvasGroup>())
        group->SetAlpha(t < 0.6f ? 1 : (1 - t) / 0.4f);
    if (t >= 1 && !Object().Destroying()) Object().Destroy();
}

void VFXGetMoney::Set(Currency currency) {
    // Zero gets a plus as well; a negative amount gets no prefix here.
    if (engine::ui::UiLabel* label = textAmount.Get())
        label->SetText((currency.amount >= 0 ? "+" : "") + NumberFormatter::FormatNumber(currency.amount));
}

}  // namespace TamrokCode
