#pragma once
// A value of any kind registered for a base type, read from content as {"KindName": {its fields}}:
// the nodes of dialogue trees and behaviour graphs and the tasks they run. The value is shared
// content: copying a OneOf shares it, and nothing changes it after loading.
//
// Each kind is a field of the OneOf's description, so that the loader reads a kind through its own
// description. Whatever walks every field of loaded content (the search for the texts content uses)
// reaches the other kinds too: once sealed, a OneOf answers them with an empty stand-in and keeps its
// value. A kind may hold OneOfs of its own base only in lists, which are empty in a stand-in, so that
// such a walk ends.
//
//   OneOf<ActionTask>::Register<CallOperation>("CallOperation");
//   "actions": [{"CallOperation": {"call": "QuestManager.InitializeAllQuestActive"}}]

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Schema.h"

namespace engine::dialogue {

template <typename Base>
class OneOf {
public:
    OneOf() = default;
    explicit OneOf(std::shared_ptr<const Base> value)
        : value_(std::move(value)), kinds_(value_ ? 1 : 0), sealed_(true) {}

    /// Kinds are added by Register, not listed here.
    static void Describe(Schema<OneOf>&) {}

    /// Makes `name` a kind content may write for Base; its fields are those T describes.
    template <typename T>
    static void Register(const std::string& name);
    /// The names of the registered kinds, in registration order.
    static std::vector<std::string> KindNames();

    const Base* Get() const { return value_.get(); }
    const Base* operator->() const { return value_.get(); }
    const Base& operator*() const { return *value_; }
    explicit operator bool() const { return value_ != nullptr; }
    /// The kind name the value was read as; empty when none.
    const std::string& KindName() const { return kindName_; }
    /// How many kinds the content named for this one value: one is right, none is an empty value.
    int KindsRead() const { return kinds_; }
    /// Ends reading: from now on kinds other than the value's are answered by stand-ins.
    void Seal() const { sealed_ = true; }

private:
    /// The empty stand-in of kind T; its own OneOfs are sealed from the start.
    template <typename T>
    static T* StandIn() {
        static T* standIn = [] {
            makingStandIn_ = true;
            T* made = new T();
            makingStandIn_ = false;
            return made;
        }();
        return standIn;
    }
    static inline thread_local bool makingStandIn_ = false;

    std::shared_ptr<const Base> value_;
    std::string kindName_;
    int kinds_ = 0;
    mutable bool sealed_ = makingStandIn_;
    /// What content wrote under a second kind, kept only to be refused at load.
    std::vector<std::shared_ptr<Base>> others_;
};

template <typename Base>
template <typename T>
void OneOf<Base>::Register(const std::string& name) {
    static_assert(std::is_base_of_v<Base, T>);
    TypeInfo& kind = detail::TypeStorage<T>();
    if (kind.name.empty()) kind.name = name;
    TypeOf<T>();
    TypeOf<OneOf>();
    TypeInfo& self = detail::TypeStorage<OneOf>();
    for (const FieldInfo& field : self.fields)
        if (field.name == name) return;
    static const ValueType kindType = [] {
        ValueType t{Kind::Record, "record"};
        t.assign = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
        t.target = &TypeOf<T>;
        return t;
    }();
    self.fields.push_back({name, &kindType, [name](void* target) -> void* {
                               auto* one = static_cast<OneOf*>(target);
                               if (one->value_ && one->kindName_ == name)
                                   return const_cast<Base*>(one->value_.get());
                               if (one->sealed_) return StandIn<T>();
                               auto made = std::make_shared<T>();
                               if (!one->value_) {
                                   one->value_ = made;
                                   one->kindName_ = name;
                               } else {
                                   one->others_.push_back(made);
                               }
                               ++one->kinds_;
                               return static_cast<T*>(made.get());
                           }});
}

template <typename Base>
std::vector<std::string> OneOf<Base>::KindNames() {
    std::vector<std::string> names;
    for (const FieldInfo& field : TypeOf<OneOf>().fields) names.push_back(field.name);
    return names;
}

}  // namespace engine::dialogue
