/*
 * Makes the scene model callable by name from content. The Describe functions list the operations,
 * and RegisterSceneTypes enters the types as "Object" and "Scene", so a binding call
 * "Object.Spawn" leads to SceneObject::Spawn. The spawn operations take their templates from the
 * current ContentLoader.
 */
#include "engine/scene/EngineTypes.h"

#include "engine/core/Log.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void SceneObject::Describe(Schema<SceneObject>& schema) {
    schema.Operation("SetActive", &SceneObject::SetActive)
        .Operation("Destroy", &SceneObject::Destroy)
        .Operation("Spawn", &SceneObject::Spawn)
        .Operation("SpawnChild", &SceneObject::SpawnChild);
}

void World::Describe(Schema<World>& schema) {
    schema.Operation("LoadScene", &World::LoadScene).Operation("Quit", &World::Quit);
}

void SceneObject::Spawn(const std::string& templateName) {
    ContentLoader* loader = ContentLoader::Current();
    // A binding that gets here without a loader does not stop its event:
    // EventSlotBase::InvokeBindings catches the exception and logs its text as a fault.
    if (!loader) throw EngineError("no content is loaded to spawn \"" + templateName + "\" from");
    // Placed before its hooks run, which may look at where they stand.
    world_->Instantiate(loader->Template(templateName), Position(), Rotation());
}

void SceneObject::SpawnChild(const std::string& templateName) {
    ContentLoader* loader = ContentLoader::Current();
    if (!loader) throw EngineError("no content is loaded to spawn \"" + templateName + "\" from");
    loader->Instantiate(templateName, this);
}

void RegisterSceneTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<SceneObject>("Object");
    registry.Register<World>("Scene");
}

}  // namespace engine
