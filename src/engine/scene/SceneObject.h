#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class World;

namespace detail {

/// The component as a T, or nullptr. A dynamic_cast compares type names up the whole hierarchy, and
/// component lookups run many times a frame, so each T remembers its answer per dynamic type, by the
/// type's number (1 is a T, -1 is not, 0 not asked yet).
template <typename T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        static thread_local std::vector<signed char> isA;
        size_t type = static_cast<size_t>(component->TypeIndex());
        if (type >= isA.size()) isA.resize(type + 1, 0);
        signed char& answer = isA[type];
        if (answer == 0) answer = dynamic_cast<T*>(component) ? 1 : -1;
        return answer > 0 ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace detail

/// A thing in the scene: a name, tag, layer, transform, children and components. Objects are owned by
/// the world; destruction takes effect at the end of the frame.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    /// The generic bindable operations on any object ("Object.SetActive", "Object.Destroy", "Object.Spawn").
    static void Describe(Schema<SceneObject>& schema);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag;
    int layer = 0;
    /// Kept when another scene is loaded.
    bool Persistent() const { return persistent_; }
    void MarkPersistent();

    RefId Id() const { return id_; }
    Ref<SceneObject> Self() const { return Ref<SceneObject>(id_); }
    World& GetWorld() const { return *world_; }
    /// Slash-separated names from the root, for messages and the pilot.
    std::string Path() const;

    // Hierarchy and activity.
    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    /// Moves the object under `parent` (nullptr: a root), keeping its world placement when asked.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// The first direct child of that name, or a descendant by "a/b/c"; nullptr when absent.
    SceneObject* Find(const std::string& path) const;
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool Destroying() const { return destroying_; }

    // Components.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroying_) found.push_back(t);
        return found;
    }
    /// The first T on this object or a descendant (active or not when `includeInactive`).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Adds a component; when the object is active its creation and enable hooks run before this returns.
    template <typename T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>(), DescribedType<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component, const TypeInfo& type);

    // Transform. Local values are relative to the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) {
        localPosition_ = position;
        MarkDirty();
    }
    void SetLocalRotation(Quat rotation) {
        localRotation_ = rotation;
        MarkDirty();
    }
    void SetLocalScale(Vec3 scale) {
        localScale_ = scale;
        MarkDirty();
    }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation) {
        SetPosition(position);
        SetRotation(rotation);
    }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Turns the object so that its forward points at `target`.
    void LookAt(Vec3 target, Vec3 up = kUp);
    const Mat4& WorldMatrix() const {
        if (dirty_) UpdateWorldMatrix();
        return worldMatrix_;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    /// Creates a copy of the content template `templateName` at this object's place, as a root.
    void Spawn(const std::string& templateName);
    /// Creates a copy of the content template `templateName` as a child of this object.
    void SpawnChild(const std::string& templateName);

private:
    friend class World;
    SceneObject() = default;
    void MarkDirty() {
        if (dirty_) return;
        dirty_ = true;
        for (SceneObject* child : children_) child->MarkDirty();
    }
    void UpdateWorldMatrix() const;

    World* world_ = nullptr;
    RefId id_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable bool dirty_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroying_ = false;
    bool isPrototype_ = false;
};

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (SceneObject* child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroying_) out.push_back(t);
    for (SceneObject* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <typename T>
bool ValueConvert<Ref<T>>::From(const Value& v, Ref<T>& out) {
    SceneObject* object = nullptr;
    if (auto* r = std::get_if<ValueRef>(&v)) {
        if (!r->isObject) {
            Component* c = detail::ResolveComponent(r->id);
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = c ? Ref<SceneObject>(&c->Object()) : Ref<SceneObject>();
            } else {
                out = Ref<T>(dynamic_cast<T*>(c));
            }
            return true;
        }
        object = detail::ResolveObject(r->id);
    } else if (auto* s = std::get_if<std::string>(&v)) {
        object = FindObjectByPath(*s);
    } else if (std::holds_alternative<std::monostate>(v)) {
        out = Ref<T>();
        return true;
    } else {
        return false;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        out = Ref<SceneObject>(object);
    } else {
        out = Ref<T>(object ? object->GetComponent<T>() : nullptr);
    }
    return true;
}

}  // namespace engine
