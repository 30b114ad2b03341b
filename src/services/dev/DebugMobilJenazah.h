#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

class MobilJenazah;

/// Announces a hearse as arrived at the head of the queue, for trying the counter out.
class DebugMobilJenazah : public engine::Component {
public:
    static void Describe(engine::Schema<DebugMobilJenazah>& schema);

    /// `debugMobil`, or when none is set the first hearse on the grounds; nothing without one.
    void ArrivedOnFirstQueue();

    engine::Ref<MobilJenazah> debugMobil;
};

}  // namespace TamrokCode
