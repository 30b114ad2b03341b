/*
 * Yields the current world's serial, checking first that a world exists, so WorldLocal values can
 * be read without one.
 */
#include "foundation/core/WorldLocal.h"

#include "engine/scene/World.h"

namespace TamrokCode::detail {

uint64_t CurrentWorldSerial() {
    return engine::World::HasCurrent() ? engine::World::Current().Serial() : 0;
}

}  // namespace TamrokCode::detail
