/*
 * Keeps a running amount that moves up or down towards a target and tells listeners about it. Both
 * counting methods clamp the new sum, test it in their own direction and leave the events to one
 * shared step. Completion is final, so a finished counter drops later counts.
 */
#include "foundation/core/scene/Counter.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

void Counter::Describe(engine::Schema<Counter>& schema) {
    schema.Field("isCompleted", &Counter::isCompleted)
        .Field("currentAmount", &Counter::currentAmount)
        .Field("targetAmont", &Counter::targetAmont)
        .Event("OnCompleted", &Counter::OnCompleted)
        .Event("OnProgress", &Counter::OnProgress)
        .Event("OnProgressText", &Counter::OnProgressText)
        .Operation("Add", &Counter::Add)
        .Operation("Substract", &Counter::Substract)
        .Operation("DestroyGameObject", &Counter::DestroyGameObject);
}

void Counter::Add(int add) {
    if (isCompleted) return;
    currentAmount = ClampedSum(currentAmount, add);
    Report(currentAmount >= targetAmont);
}

void Counter::Substract(int amountSubstract) {
    if (isCompleted) return;
    // Widened before the minus sign, because negating the lowest int would overflow in 32 bits.
    currentAmount = ClampedSum(currentAmount, -static_cast<int64_t>(amountSubstract));
    Report(currentAmount <= targetAmont);
}

void Counter::Report(bool reached) {
    if (reached) {
        // Set before the event, so a listener that counts again returns at once. The completing
        // step raises no progress event.
        isCompleted = true;
        OnCompleted.Raise();
        return;
    }
    OnProgress.Raise(currentAmount);
    OnProgressText.Raise(std::to_string(currentAmount));
}

void Counter::DestroyGameObject(engine::Ref<engine::SceneObject> object) {
    if (engine::SceneObject* target = object.Get()) target->Destroy();
}

}  // namespace TamrokCode
