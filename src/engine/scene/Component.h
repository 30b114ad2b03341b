#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Schema.h"

namespace engine {

class SceneObject;
class World;
struct Time;
class Random;

namespace detail {
/// A small number of its own for each dynamic type of component, from 0 up in the order first asked.
int IndexOfType(const std::type_info& type);
}  // namespace detail

/// What a contact hook is told: the other party and whether either side is a trigger.
struct Contact {
    Ref<SceneObject> other;
    Ref<Component> otherCollider;
    bool trigger = false;
    Vec3 point{0};
    Vec3 normal{0};
};

/// Behaviour attached to a scene object. The engine calls the hooks below; only components that
/// override a per-frame hook are on that hook's list. Hooks are public so that registration can see
/// which ones a type overrides.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static void Describe(Schema<Component>&) {}

    /// Once, when the object first becomes active after the whole scene or template was built.
    virtual void OnCreate() {}
    /// Each time the component becomes active and enabled.
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    /// Every frame; `dt` is scaled game time in seconds.
    virtual void OnUpdate(float) {}
    /// Every physics step (50 Hz).
    virtual void OnFixedUpdate(float) {}
    /// Every frame after animation.
    virtual void OnLateUpdate(float) {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    /// Each time the component stops being active and enabled; its routines have ended.
    virtual void OnDisable() {}
    /// Once, when the component is destroyed (at the end of the frame).
    virtual void OnDestroy() {}

    SceneObject& Object() const { return *object_; }
    RefId Id() const { return id_; }
    const TypeInfo& Type() const { return *type_; }
    /// The number of this component's dynamic type, which components of other types never share.
    int TypeIndex() const {
        if (typeIndex_ < 0) typeIndex_ = detail::IndexOfType(typeid(*this));
        return typeIndex_;
    }
    World& GetWorld() const;
    const Time& GetTime() const;
    Random& GetRandom() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActive() const { return live_; }
    /// Destruction has been asked for and takes effect at the end of the frame.
    bool Destroying() const { return destroying_; }

    template <typename T>
    T* GetComponent() const;
    /// "Object/Path (Type)" for messages.
    std::string DebugName() const;

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    [[nodiscard]] Task Start(Routine routine);
    /// Starts a routine that lives as long as this component is active.
    void Run(Routine routine);
    /// Calls `callback` after `seconds` of game time unless this component is disabled first.
    [[nodiscard]] Task After(double seconds, std::function<void()> callback);
    /// Calls the described operation `name` after `delay`, then every `interval` if it is positive.
    void Invoke(const std::string& name, double delay, double interval = 0);
    /// Cancels what Invoke scheduled.
    void CancelInvoke();

private:
    friend class World;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    mutable int typeIndex_ = -1;
    RefId id_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  ///< Enable hook has run and disable has not.
    bool destroying_ = false;
    int hookSlot_[3] = {-1, -1, -1};
    std::vector<Task> invokes_;
};

/// The description of T with what the engine needs to create and call it: its kind, its factory and
/// the per-frame hooks it overrides. Registered or not, every type added to an object goes through it.
template <typename T>
const TypeInfo& DescribedType() {
    TypeInfo& info = detail::TypeStorage<T>();
    if (info.kindKnown) return info;
    info.kindKnown = true;
    TypeOf<T>();
    if constexpr (std::is_base_of_v<Component, T>) {
        info.isComponent = true;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
        info.fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
        if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)(float)>)
            info.hooks |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)(float)>)
            info.hooks |= kHookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)(float)>)
            info.hooks |= kHookLateUpdate;
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        info.isAsset = true;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.createAsset = [] { return std::unique_ptr<DataAsset>(new T()); };
        info.fromAsset = [](DataAsset* a) -> void* { return static_cast<T*>(a); };
    }
    return info;
}

/// Registers T under `name` for content.
template <typename T>
void TypeRegistry::Register(const std::string& name) {
    TypeInfo& info = detail::TypeStorage<T>();
    info.name = name;
    DescribedType<T>();
    Add(name, &info);
}

}  // namespace engine
