#pragma once
// Scene singletons: every manager derives from one of the two bases and is reached through Instance().
// The registered instance is a weak handle, so a destroyed manager reads as absent everywhere, and
// the registration belongs to its world: in any other world it reads as absent.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/WorldLocal.h"

namespace TamrokCode {

namespace detail {
/// The name of T's object when Instance() has to make one: its registered type name + "_AutoCreated".
std::string AutoCreatedName(const engine::TypeInfo& type);
}  // namespace detail

/// Base of a manager that lives in one scene. Registration happens when the manager is created; the
/// newest instance wins and earlier ones stay in the scene, unregistered.
template <typename T>
class TRSingleton : public engine::Component {
public:
    /// The registered instance; else the first active T in the scene, which is then registered; else a
    /// new object named after T with a T added to it. Never absent while a world exists.
    static T& Instance();
    /// An instance is registered and not destroyed.
    static bool HasInstance() { return TryGetInstance() != nullptr; }
    /// The registered instance, or nullptr. Never searches or creates.
    static T* TryGetInstance() { return Registration().Get().Get(); }
    /// The registered handle as it stands (it may read as absent). Never searches or creates.
    static engine::Ref<T> Current() { return Registration().Get(); }

    /// Registers the manager; overriders call the base first.
    void OnCreate() override { InitializeSingleton(); }
    /// Overriders call the base too.
    void OnDestroy() override {
        if (Current().Id() == Id()) Register(nullptr);
    }

protected:
    virtual void InitializeSingleton() { Register(static_cast<T*>(this)); }
    static void Register(T* instance) { Registration().Set(engine::Ref<T>(instance)); }

private:
    static WorldLocal<engine::Ref<T>>& Registration() {
        static WorldLocal<engine::Ref<T>> registered{engine::Ref<T>()};
        return registered;
    }
};

/// Base of a manager that survives scene loads: the first instance wins, and a later one (the copy
/// that comes with a reloaded scene) destroys its own object.
template <typename T>
class TRSingletonDontDestroyOnLoad : public TRSingleton<T> {
protected:
    void InitializeSingleton() override {
        T* registered = TRSingleton<T>::TryGetInstance();
        if (registered && registered != static_cast<T*>(this)) {
            this->Object().Destroy();
            return;
        }
        TRSingleton<T>::Register(static_cast<T*>(this));
        this->Object().MarkPersistent();
    }
};

template <typename T>
T& TRSingleton<T>::Instance() {
    if (T* registered = TryGetInstance()) return *registered;
    engine::World& world = engine::World::Current();
    if (T* found = world.FindComponent<T>()) {
        Register(found);
        return *found;
    }
    T& created =
        world.CreateObject(detail::AutoCreatedName(engine::DescribedType<T>())).template AddComponent<T>();
    Register(&created);
    return created;
}

}  // namespace TamrokCode
