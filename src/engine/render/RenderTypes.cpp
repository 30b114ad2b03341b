/*
 * Enters the drawing types in the TypeRegistry, pairing each class with a string equal to its
 * class name. A new drawing type needs its own line here to be registered along with the others.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"

namespace engine::render {

void RegisterRenderTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<Shape>("Shape");
    registry.Register<Model>("Model");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<Atmosphere>("Atmosphere");
    registry.Register<AtmosphereLook>("AtmosphereLook");
    registry.Register<LampLight>("LampLight");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<LineRenderer>("LineRenderer");
}

}  // namespace engine::render
