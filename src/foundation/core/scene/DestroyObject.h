#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace TamrokCode {

/// Destroys its own object, or a list of others, when the scene asks.
class DestroyObject : public engine::Component {
public:
    static void Describe(engine::Schema<DestroyObject>& schema);
    /// With `selfDestroy` its own object; otherwise every object of `objToDestroy` still there.
    void SetDestroy();

    bool selfDestroy = false;
    std::vector<engine::Ref<engine::SceneObject>> objToDestroy;
};

}  // namespace TamrokCode
