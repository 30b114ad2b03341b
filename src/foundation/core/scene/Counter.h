#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// Counts towards a target and reports its progress; once the target is reached or passed it raises
/// OnCompleted and ignores every later count.
class Counter : public engine::Component {
public:
    static void Describe(engine::Schema<Counter>& schema);

    void Add(int add);
    /// Counts down: completes at or below the target.
    void Substract(int amountSubstract);
    int GetCurrentAmount() const { return currentAmount; }
    int GetTargetAmount() const { return targetAmont; }
    void DestroyGameObject(engine::Ref<engine::SceneObject> object);

    bool isCompleted = false;
    int currentAmount = 0;
    int targetAmont = 0;
    engine::EventSlot<> OnCompleted;
    engine::EventSlot<int> OnProgress;
    engine::EventSlot<std::string> OnProgressText;

private:
    void Report(bool reached);
};

}  // namespace TamrokCode
