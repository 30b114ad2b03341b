/*
 * Registers the content fields of a speaker and of its portrait, which has its own description so
 * that content can give it as a nested value; the strings are the keys content uses.
 */
#include "engine/dialogue/DialogueActor.h"

namespace engine::dialogue {

void Portrait::Describe(Schema<Portrait>& schema) {
    schema.Field("model", &Portrait::model)
        .Field("figure", &Portrait::figure)
        .Field("yaw", &Portrait::yaw)
        .Field("pitch", &Portrait::pitch)
        .Field("zoom", &Portrait::zoom)
        .Field("height", &Portrait::height);
}

void DialogueActor::Describe(Schema<DialogueActor>& schema) {
    schema.Field("actorName", &DialogueActor::actorName)
        .Field("portrait", &DialogueActor::portrait)
        .Field("typingSounds", &DialogueActor::typingSounds);
}

}  // namespace engine::dialogue
