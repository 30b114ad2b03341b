/*
 * Registers one record type with the shared TypeRegistry, under the name "LocalizedString".
 */
#include "engine/text/TextTypes.h"

#include "engine/scene/Component.h"
#include "engine/text/LocalizedString.h"

namespace engine::text {

void RegisterTextTypes() {
    TypeRegistry::Get().Register<LocalizedString>("LocalizedString");
}

}  // namespace engine::text
