/*
 * Lists the plot record's index and unlocked flag in the engine's schema.
 */
#include "graveyard/registry/Lahan_Status.h"

namespace TamrokCode {

void Lahan_Status::Describe(engine::Schema<Lahan_Status>& schema) {
    schema.Field("index", &Lahan_Status::index).Field("isUnlocked", &Lahan_Status::isUnlocked);
}

}  // namespace TamrokCode
