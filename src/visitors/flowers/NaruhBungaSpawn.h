#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

/// A flower laid or thrown on a grave, which goes by itself after a while.
class NaruhBungaSpawn : public engine::Component {
public:
    static void Describe(engine::Schema<NaruhBungaSpawn>& schema);

    /// Destroys the flower's object after `time` seconds; a later call replaces the wait.
    void DestroyTime(float time);

private:
    engine::Task dying_;
};

}  // namespace TamrokCode
