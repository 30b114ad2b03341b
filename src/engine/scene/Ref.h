#pragma once
// References are weak handles: an index into the world's slot table and the generation of the thing
// that stood there when the reference was taken. Once that thing is destroyed the slot's generation
// moves on and the reference reads as absent; following an absent reference throws MissingReference.

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class SceneObject;
class Component;

struct RefId {
    uint32_t index = 0;
    uint32_t generation = 0;  ///< 0 never names anything.
    bool IsNull() const { return generation == 0; }
    friend bool operator==(RefId a, RefId b) = default;
};

namespace detail {
SceneObject* ResolveObject(RefId id);
Component* ResolveComponent(RefId id);
[[noreturn]] void ThrowMissing(const char* what);
}  // namespace detail

/// A weak handle to a scene object (T = SceneObject) or to a component of type T.
template <typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(RefId id) : id_(id) {}
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? target->Id() : RefId{}) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    /// The target, or nullptr when it is absent.
    T* Get() const {
        if (id_.IsNull()) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            return detail::ResolveObject(id_);
        } else {
            return static_cast<T*>(detail::ResolveComponent(id_));
        }
    }
    /// The target; throws MissingReference when it is absent.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    T& Checked() const {
        T* target = Get();
        if (!target) detail::ThrowMissing(typeid(T).name());
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return id_.IsNull(); }
    RefId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    RefId id_;
};

}  // namespace engine
