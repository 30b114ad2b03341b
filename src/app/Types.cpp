#include "app/Types.h"

#include "engine/render/RenderTypes.h"
#include "engine/scene/EngineTypes.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterSceneTypes();
    engine::render::RegisterRenderTypes();
}

}  // namespace app
