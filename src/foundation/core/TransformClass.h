#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace TamrokCode {

/// Small operations on objects and their children.
class TransformClass {
public:
    /// Destroys the first direct child named exactly `name` that is not already on its way out.
    static void DeleteChildByName(engine::SceneObject& parent, std::string_view name);
    /// Destroys every direct child; they still count as children until the end of the frame.
    static void ClearChild(engine::SceneObject& parent);
    /// Activates, respectively deactivates, every present object of the list.
    static void EnableArrayObject(const std::vector<engine::Ref<engine::SceneObject>>& objects);
    static void DisableArrayObject(const std::vector<engine::Ref<engine::SceneObject>>& objects);

    /// A new active copy of `source` (an object, usually inactive, that serves as a template) under
    /// `parent`, or as a root when `parent` is null. Creation and enable hooks have run on return.
    static engine::SceneObject& Spawn(const engine::SceneObject& source, engine::SceneObject* parent);
    /// The same for the content template `templateName`; throws EngineError without loaded content.
    static engine::SceneObject& SpawnTemplate(const std::string& templateName, engine::SceneObject* parent);
};

}  // namespace TamrokCode
