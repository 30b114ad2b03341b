#pragma once
// One declaration per type lists its fields, event slots, read-only properties and bindable
// operations. That declaration drives loading from content, copying from templates, validation and the
// pilot, so no component has a parser of its own.
//
//   void Bell::Describe(Schema<Bell>& s) {
//       s.Field("strokes", &Bell::strokes).Field("sound", &Bell::sound).Event("OnFinished",
//       &Bell::OnFinished); s.Operation("Ring", &Bell::Ring);
//   }
//
// JSON conversion lives in Schema.cpp; this header only builds type-erased descriptions.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Value.h"

namespace engine {

using Json = nlohmann::ordered_json;
struct TypeInfo;
class LoadContext;
class CopyContext;
class DataAsset;
template <typename T>
class AssetRef;

enum class Kind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Color4,
    Rotation,
    Enum,
    ObjectRef,
    ComponentRef,
    AssetRef,
    List,
    Record,
    EventSlot,
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    const char* NameOf(int value) const;
    bool ValueOf(const std::string& name, int& out) const;
};

/// How one kind of value is stored, read, written and copied.
struct ValueType {
    Kind kind;
    std::string name;
    void (*assign)(void* dst, const void* src) = nullptr;
    const EnumInfo* enumInfo = nullptr;
    const TypeInfo& (*target)() = nullptr;  ///< ComponentRef, AssetRef and Record: the described type.
    const ValueType* element = nullptr;     ///< List: the element's type.
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t count) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;
    int enumSize = 4;
};

struct FieldInfo {
    std::string name;
    const ValueType* type;
    std::function<void*(void* self)> access;
};

struct OperationInfo {
    std::string name;
    std::vector<const ValueType*> parameters;
    /// Calls the operation on `self`; false (with `error` set) when the arguments do not fit.
    std::function<bool(void* self, const std::vector<Value>& arguments, std::string& error)> invoke;
};

struct PropertyInfo {
    std::string name;
    std::function<void(const void* self, Json& out)> write;
};

enum HookBits : uint32_t { kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4 };

/// A described type: a component, a data asset or a record (a plain value struct).
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<PropertyInfo> properties;
    bool described = false;
    bool kindKnown = false;
    bool isComponent = false;
    bool isAsset = false;
    uint32_t hooks = 0;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<DataAsset>()> createAsset;
    std::function<void*(Component*)> fromComponent;  ///< Component* to a pointer to this exact type.
    std::function<void*(DataAsset*)> fromAsset;

    const FieldInfo* FindField(const std::string& fieldName) const;
    const OperationInfo* FindOperation(const std::string& operationName) const;
    const PropertyInfo* FindProperty(const std::string& propertyName) const;
    bool IsA(const TypeInfo& other) const;
};

/// The names under which types are known to content. Types register explicitly, one function per folder.
class TypeRegistry {
public:
    static TypeRegistry& Get();
    template <typename T>
    void Register(const std::string& name);
    const TypeInfo* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    void Add(const std::string& name, const TypeInfo* type);
    std::vector<std::pair<std::string, const TypeInfo*>> types_;
};

template <typename T>
const TypeInfo& TypeOf();

// ---- value types -------------------------------------------------------------------------------

template <typename V, typename = void>
struct ValueTypeOf;

template <typename V>
const ValueType& TypeOfValue() {
    return ValueTypeOf<V>::Get();
}

namespace detail {
template <typename V>
void Assign(void* dst, const void* src) {
    *static_cast<V*>(dst) = *static_cast<const V*>(src);
}
template <typename V>
ValueType MakeBasic(Kind kind, const char* name) {
    ValueType t{kind, name};
    t.assign = &Assign<V>;
    return t;
}
template <typename V>
struct IsVector : std::false_type {};
template <typename E>
struct IsVector<std::vector<E>> : std::true_type {};
template <typename V>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename V, typename = void>
struct HasDescribe : std::false_type {};
template <typename V>
struct HasDescribe<V, std::void_t<decltype(&V::Describe)>> : std::true_type {};
}  // namespace detail

#define ENGINE_BASIC_VALUE(Type, KindName, Text)                                   \
    template <>                                                                    \
    struct ValueTypeOf<Type> {                                                     \
        static const ValueType& Get() {                                            \
            static const ValueType type = detail::MakeBasic<Type>(KindName, Text); \
            return type;                                                           \
        }                                                                          \
    };
ENGINE_BASIC_VALUE(bool, Kind::Bool, "bool")
ENGINE_BASIC_VALUE(int, Kind::Int, "int")
ENGINE_BASIC_VALUE(int64_t, Kind::Int64, "int64")
ENGINE_BASIC_VALUE(float, Kind::Float, "float")
ENGINE_BASIC_VALUE(double, Kind::Double, "double")
ENGINE_BASIC_VALUE(std::string, Kind::String, "string")
ENGINE_BASIC_VALUE(Vec2, Kind::Vector2, "vec2")
ENGINE_BASIC_VALUE(Vec3, Kind::Vector3, "vec3")
ENGINE_BASIC_VALUE(Vec4, Kind::Color4, "color")
ENGINE_BASIC_VALUE(Quat, Kind::Rotation, "rotation")
#undef ENGINE_BASIC_VALUE

/// Enumerations are described by a function found by argument-dependent lookup:
///   inline engine::EnumInfo DescribeEnum(LAHAT_STATE*) { return {"LAHAT_STATE", {{"LOCKED", 0}, ...}}; }
template <typename E>
struct ValueTypeOf<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const ValueType& Get() {
        static const EnumInfo info = DescribeEnum(static_cast<E*>(nullptr));
        static const ValueType type = [] {
            ValueType t = detail::MakeBasic<E>(Kind::Enum, info.name.c_str());
            t.enumInfo = &info;
            t.enumSize = sizeof(E);
            return t;
        }();
        return type;
    }
};

template <>
struct ValueTypeOf<Ref<SceneObject>> {
    static const ValueType& Get() {
        static const ValueType type = detail::MakeBasic<Ref<SceneObject>>(Kind::ObjectRef, "object");
        return type;
    }
};

template <typename T>
struct ValueTypeOf<Ref<T>, std::enable_if_t<!std::is_same_v<T, SceneObject>>> {
    static const ValueType& Get() {
        static const ValueType type = [] {
            ValueType t = detail::MakeBasic<Ref<T>>(Kind::ComponentRef, "component reference");
            t.target = &TypeOf<T>;
            return t;
        }();
        return type;
    }
};

template <typename T>
struct ValueTypeOf<AssetRef<T>> {
    static const ValueType& Get() {
        static const ValueType type = [] {
            ValueType t = detail::MakeBasic<AssetRef<T>>(Kind::AssetRef, "asset");
            t.target = &TypeOf<T>;
            return t;
        }();
        return type;
    }
};

template <typename E>
struct ValueTypeOf<std::vector<E>> {
    static const ValueType& Get() {
        static const ValueType type = [] {
            ValueType t = detail::MakeBasic<std::vector<E>>(Kind::List, "list");
            t.element = &TypeOfValue<E>();
            t.size = [](const void* list) { return static_cast<const std::vector<E>*>(list)->size(); };
            t.resize = [](void* list, size_t n) { static_cast<std::vector<E>*>(list)->resize(n); };
            t.at = [](void* list, size_t i) -> void* { return &(*static_cast<std::vector<E>*>(list))[i]; };
            return t;
        }();
        return type;
    }
};

/// Records: plain structs with a static Describe(Schema<R>&), stored by value.
template <typename R>
struct ValueTypeOf<R, std::enable_if_t<detail::HasDescribe<R>::value && !std::is_base_of_v<Component, R> &&
                                       !std::is_base_of_v<EventSlotBase, R>>> {
    static const ValueType& Get() {
        static const ValueType type = [] {
            ValueType t = detail::MakeBasic<R>(Kind::Record, "record");
            t.target = &TypeOf<R>;
            return t;
        }();
        return type;
    }
};

template <typename S>
struct ValueTypeOf<S, std::enable_if_t<std::is_base_of_v<EventSlotBase, S>>> {
    static const ValueType& Get() {
        static const ValueType type = [] {
            ValueType t{Kind::EventSlot, "event slot"};
            t.assign = [](void* dst, const void* src) {
                static_cast<EventSlotBase*>(static_cast<S*>(dst))
                    ->CopyBindings(*static_cast<const EventSlotBase*>(static_cast<const S*>(src)));
            };
            return t;
        }();
        return type;
    }
};

/// Writes a value as JSON; used by the pilot and by properties.
void WriteValue(const ValueType& type, const void* value, Json& out);

// ---- the schema builder ------------------------------------------------------------------------

template <typename T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info_(info) {}

    /// Inherits the fields, properties and operations of the base type B.
    template <typename B>
    Schema& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo& base = TypeOf<B>();
        info_.base = &base;
        auto up = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        for (const FieldInfo& f : base.fields)
            info_.fields.push_back({f.name, f.type, [a = f.access, up](void* self) { return a(up(self)); }});
        for (const PropertyInfo& p : base.properties)
            info_.properties.push_back({p.name, [w = p.write](const void* self, Json& out) {
                                            w(static_cast<const B*>(static_cast<const T*>(self)), out);
                                        }});
        for (const OperationInfo& o : base.operations)
            info_.operations.push_back(
                {o.name, o.parameters,
                 [i = o.invoke, up](void* self, const std::vector<Value>& args, std::string& error) {
                     return i(up(self), args, error);
                 }});
        return *this;
    }

    /// A field of T (or of a base of T that has no description of its own).
    template <typename V, typename C>
    Schema& Field(const char* name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back({name, &TypeOfValue<V>(),
                                [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
        return *this;
    }

    /// An event slot that content can bind to operations.
    template <typename S, typename C>
    Schema& Event(const char* name, S C::*slot) {
        static_assert(std::is_base_of_v<EventSlotBase, S>);
        return Field(name, slot);
    }

    /// A read-only value for the pilot and for inspection (run-time state such as a balance).
    template <typename V>
    Schema& Property(const char* name, V (T::*getter)() const) {
        info_.properties.push_back({name, [getter](const void* self, Json& out) {
                                        const auto value = (static_cast<const T*>(self)->*getter)();
                                        using Stored = std::decay_t<decltype(value)>;
                                        WriteValue(TypeOfValue<Stored>(), &value, out);
                                    }});
        return *this;
    }

    /// An operation that content, event slots, timers and the pilot may call by name.
    template <typename R, typename... A>
    Schema& Operation(const char* name, R (T::*fn)(A...)) {
        return AddOperation<false, R, A...>(name, fn);
    }
    template <typename R, typename... A>
    Schema& Operation(const char* name, R (T::*fn)(A...) const) {
        return AddOperation<true, R, A...>(name, fn);
    }

private:
    template <bool Const, typename R, typename... A, typename F>
    Schema& AddOperation(const char* name, F fn) {
        OperationInfo op{name, {&TypeOfValue<std::decay_t<A>>()...}, {}};
        op.invoke = [fn](void* self, const std::vector<Value>& args, std::string& error) {
            return Call<A...>(static_cast<T*>(self), fn, args, error, std::index_sequence_for<A...>{});
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    template <typename... A, typename F, size_t... I>
    static bool Call(T* self, F fn, const std::vector<Value>& args, std::string& error,
                     std::index_sequence<I...>) {
        if (args.size() != sizeof...(A)) {
            error =
                "takes " + std::to_string(sizeof...(A)) + " argument(s), got " + std::to_string(args.size());
            return false;
        }
        std::tuple<std::decay_t<A>...> values;
        bool ok = true;
        size_t bad = 0;
        ((ok = ok && (ValueConvert<std::decay_t<A>>::From(args[I], std::get<I>(values)) || (bad = I, false))),
         ...);
        if (!ok) {
            error = "argument " + std::to_string(bad + 1) + " does not fit (" + ValueKindName(args[bad]) +
                    " given)";
            return false;
        }
        (self->*fn)(std::get<I>(values)...);
        return true;
    }

    TypeInfo& info_;
};

namespace detail {
template <typename T>
TypeInfo& TypeStorage() {
    static TypeInfo info;
    return info;
}
}  // namespace detail

/// The description of T, built on first use by T::Describe.
template <typename T>
const TypeInfo& TypeOf() {
    TypeInfo& info = detail::TypeStorage<T>();
    if (!info.described) {
        info.described = true;
        Schema<T> schema(info);
        T::Describe(schema);
    }
    return info;
}

}  // namespace engine
