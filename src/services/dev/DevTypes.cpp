/*
 * Enters the four components of the developer tools in the engine's type registry, each under its
 * own class name, which ties the name string to the class.
 */
#include "services/dev/DevTypes.h"

#include "engine/scene/Schema.h"
#include "services/dev/DebugGameplay.h"
#include "services/dev/DebugMobilJenazah.h"
#include "services/dev/DebugSetAnimationPopDelay.h"
#include "services/dev/DeveloperTools.h"

namespace TamrokCode {

void RegisterDevTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<DebugGameplay>("DebugGameplay");
    types.Register<DebugMobilJenazah>("DebugMobilJenazah");
    types.Register<DebugSetAnimationPopDelay>("DebugSetAnimationPopDelay");
    types.Register<DeveloperTools>("DeveloperTools");
}

}  // namespace TamrokCode
