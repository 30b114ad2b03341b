#pragma once
// A Value is what flows through bindings: the fixed arguments of an event-slot binding in content,
// the arguments an event slot passes on, and the arguments of an operation called by the pilot.

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

/// A handle to a scene object or a component, as carried by a Value.
struct ValueRef {
    RefId id;
    bool isObject = true;
    friend bool operator==(const ValueRef&, const ValueRef&) = default;
};

using Value = std::variant<std::monostate, bool, int64_t, double, std::string, Vec2, Vec3, Vec4, ValueRef>;

/// Text for messages: the kind of value held.
const char* ValueKindName(const Value& value);

/// Resolves an object path in the current world ("Gate/Counter"); nullptr when nothing is there.
SceneObject* FindObjectByPath(const std::string& path);
/// The first component on `object` whose registered type is `typeName` or derives from it.
Component* FindComponentByTypeName(SceneObject& object, const std::string& typeName);

/// Converts a Value to an argument of type T. False when the value does not fit.
template <typename T, typename = void>
struct ValueConvert;

template <>
struct ValueConvert<bool> {
    static bool From(const Value& v, bool& out) {
        if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
        return false;
    }
    static Value To(bool v) { return v; }
};

template <typename T>
struct ValueConvert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool From(const Value& v, T& out) {
        if (auto* i = std::get_if<int64_t>(&v)) return out = static_cast<T>(*i), true;
        if (auto* d = std::get_if<double>(&v)) return out = static_cast<T>(*d), true;
        return false;
    }
    static Value To(T v) { return static_cast<int64_t>(v); }
};

template <typename T>
struct ValueConvert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool From(const Value& v, T& out) {
        if (auto* d = std::get_if<double>(&v)) return out = static_cast<T>(*d), true;
        if (auto* i = std::get_if<int64_t>(&v)) return out = static_cast<T>(*i), true;
        return false;
    }
    static Value To(T v) { return static_cast<double>(v); }
};

template <typename T>
struct ValueConvert<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool From(const Value& v, T& out) {
        if (auto* i = std::get_if<int64_t>(&v)) return out = static_cast<T>(*i), true;
        return false;
    }
    static Value To(T v) { return static_cast<int64_t>(v); }
};

template <>
struct ValueConvert<std::string> {
    static bool From(const Value& v, std::string& out) {
        if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
        return false;
    }
    static Value To(const std::string& v) { return v; }
};

template <typename V>
struct ValueConvert<
    V, std::enable_if_t<std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4>>> {
    static bool From(const Value& v, V& out) {
        if (auto* x = std::get_if<V>(&v)) return out = *x, true;
        return false;
    }
    static Value To(const V& v) { return v; }
};

template <typename T>
struct ValueConvert<Ref<T>> {
    static bool From(const Value& v, Ref<T>& out);
    static Value To(const Ref<T>& v) { return ValueRef{v.Id(), std::is_same_v<T, SceneObject>}; }
};

}  // namespace engine
