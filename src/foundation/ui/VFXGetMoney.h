#pragma once

#include "engine/ui/UiLabel.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

/// The floating money label of the money effects: it rises and fades over its life, then removes
/// itself.
class VFXGetMoney : public engine::Component {
public:
    static void Describe(engine::Schema<VFXGetMoney>& schema);
    void OnUpdate(float dt) override;
    /// The amount as "+N" with the selected language's grouping.
    void Set(Currency currency);

    engine::Ref<engine::ui::UiLabel> textAmount;
    /// Seconds shown.
    float lifeSeconds = 1.4f;
    /// Canvas units risen over the life.
    float rise = 120;

private:
    float age_ = 0;
};

}  // namespace TamrokCode
