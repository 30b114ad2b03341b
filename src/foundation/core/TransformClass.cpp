/*
 * Finds, removes, toggles and copies scene objects. Removal goes through Destroy, which leaves a
 * child listed for a while, so lookups must tell children being destroyed from the rest.
 */
#include "foundation/core/TransformClass.h"

#include "engine/core/Error.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace TamrokCode {

void TransformClass::DeleteChildByName(engine::SceneObject& parent, std::string_view name) {
    // Skipping children already being destroyed lets two calls in one frame remove two children of
    // the same name.
    for (engine::SceneObject* child : parent.Children())
        if (!child->Destroying() && child->Name() == name) {
            child->Destroy();
            return;
        }
}

void TransformClass::ClearChild(engine::SceneObject& parent) {
    // Looping over a copy keeps the iteration valid whatever Destroy does to the parent's own
    // list.
    std::vector<engine::SceneObject*> children = parent.Children();
    for (engine::SceneObject* child : children) child->Destroy();
}

void TransformClass::EnableArrayObject(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    // Handles whose object is gone read as null and are passed over.
    for (const auto& object : objects)
        if (engine::SceneObject* o = object.Get()) o->SetActive(true);
}

void TransformClass::DisableArrayObject(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    for (const auto& object : objects)
        if (engine::SceneObject* o = object.Get()) o->SetActive(false);
}

engine::SceneObject& TransformClass::Spawn(const engine::SceneObject& source, engine::SceneObject* parent) {
    // The copy is made in the source's own world, which need not be looked up as the current one.
    engine::SceneObject& copy = source.GetWorld().Instantiate(source, parent);
    // Templates are usually inactive, so the copy is switched on explicitly.
    copy.SetActive(true);
    return copy;
}

engine::SceneObject& TransformClass::SpawnTemplate(const std::string& templateName,
                                                   engine::SceneObject* parent) {
    engine::ContentLoader* loader = engine::ContentLoader::Current();
    if (!loader) throw engine::EngineError("no content is loaded to spawn \"" + templateName + "\" from");
    return loader->Instantiate(templateName, parent);
}

}  // namespace TamrokCode
