/*
 * Implements the hierarchy and transform side of a scene object; activity, reparenting and
 * destruction are passed on to the World. Only local values are stored, and world values are
 * derived through the parent chain.
 */
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/World.h"

namespace engine {

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::MarkPersistent() {
    if (parent_) SetParent(nullptr);
    persistent_ = true;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // cannot become its own descendant
    // The world placement is read before reparenting, because afterwards the same local values
    // would be taken relative to the new parent.
    Vec3 position = Position();
    Quat rotation = Rotation();
    world_->Reparent(*this, parent);
    if (keepWorldPlacement) SetPositionAndRotation(position, rotation);
}

SceneObject* SceneObject::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (SceneObject* child : children_) {
        if (child->name_ != first || child->destroying_) continue;
        if (slash == std::string::npos) return child;
        // Siblings may share a name, so a failed descent moves on to the next one: with two
        // children "Arm", "Arm/Hand" finds the Hand under the second if the first has none.
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    world_->SetActive(*this, active);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& added = *component;
    added.object_ = this;
    added.type_ = &type;
    components_.push_back(std::move(component));
    world_->OnComponentAdded(added);
    return added;
}

Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    SetRotation(LookRotation(target - Position(), up));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1));
}

// Asking the parent for its matrix cleans the ancestors first, so a clean object never has a dirty
// ancestor. MarkDirty depends on this when it stops at an object that is already dirty.
void SceneObject::UpdateWorldMatrix() const {
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    dirty_ = false;
}

void SceneObject::Destroy() {
    world_->Destroy(*this);
}

}  // namespace engine
