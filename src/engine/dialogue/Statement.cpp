/*
 * Binds each Statement member to the field name that a Schema uses.
 */
#include "engine/dialogue/Statement.h"

namespace engine::dialogue {

void Statement::Describe(Schema<Statement>& schema) {
    schema.Field("text", &Statement::text).Field("audio", &Statement::audio).Field("meta", &Statement::meta);
}

}  // namespace engine::dialogue
