#pragma once

#include "engine/scene/Schema.h"

namespace TamrokCode {

/// A plot's saved record.
struct Lahan_Status {
    static void Describe(engine::Schema<Lahan_Status>& schema);

    /// The plot's `index`.
    int index = 0;
    bool isUnlocked = false;
};

}  // namespace TamrokCode
