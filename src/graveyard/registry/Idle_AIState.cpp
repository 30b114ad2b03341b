/*
 * Registers the two do-nothing states with the schema, each naming AI::AIState as its base.
 */
#include "graveyard/registry/Idle_AIState.h"

namespace TamrokCode {

void Idle_AIState::Describe(engine::Schema<Idle_AIState>& schema) {
    schema.Base<AI::AIState>();
}

void FollowPoint_AIState::Describe(engine::Schema<FollowPoint_AIState>& schema) {
    schema.Base<AI::AIState>();
}

}  // namespace TamrokCode
