#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode::Player {

/// A state of a swimming behaviour, given its owner `T` on each call. Owners forward only the frame;
/// physics steps and trigger contacts stay with the owner.
template <typename T>
class SwimFsmBase {
public:
    virtual ~SwimFsmBase() = default;
    virtual void EnterState(T& owner) = 0;
    virtual void Update(T& owner) = 0;
    virtual void FixUpdate(T&) {}
    virtual void OnTriggerEnter(T&, const engine::Contact&) {}
    virtual void ExitState(T& owner) = 0;
};

}  // namespace TamrokCode::Player
