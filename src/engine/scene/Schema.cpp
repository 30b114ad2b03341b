/*
 * Connects JSON content to C++ objects through type descriptions. ReadFields matches JSON members
 * to described fields and ReadValue converts each by its kind, calling back into ReadFields for
 * nested records. Object references and binding targets are queued in the LoadContext and filled
 * in by ResolveReferences, which must run once the objects they name exist. Mistakes are collected
 * with their place instead of thrown, so one pass can report many. WriteValue goes the other way,
 * from memory to JSON.
 */
#include "engine/scene/Schema.h"

#include <algorithm>
#include <map>

#include "engine/scene/Asset.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

using json = nlohmann::ordered_json;

// ---- descriptions -----------------------------------------------------------------------------------

const char* EnumInfo::NameOf(int value) const {
    for (const auto& [n, v] : values)
        if (v == value) return n.c_str();
    return nullptr;
}

// Writes `out` only when the name is found; the comma expression assigns the value and then yields
// true.
bool EnumInfo::ValueOf(const std::string& text, int& out) const {
    for (const auto& [n, v] : values)
        if (n == text) return out = v, true;
    return false;
}

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(const std::string& operationName) const {
    // The most derived declaration wins: later entries come from the type itself.
    for (auto it = operations.rbegin(); it != operations.rend(); ++it)
        if (it->name == operationName) return &*it;
    return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(const std::string& propertyName) const {
    for (auto it = properties.rbegin(); it != properties.rend(); ++it)
        if (it->name == propertyName) return &*it;
    return nullptr;
}

// Types are compared by address, so a type has to be represented by one TypeInfo object. A type
// counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

// Registering a known name again replaces its type in place, so the name keeps its position in
// Names(). Only the pointer is kept: the TypeInfo has to outlive the registry's use of it.
void TypeRegistry::Add(const std::string& name, const TypeInfo* type) {
    for (auto& [n, t] : types_)
        if (n == name) {
            t = type;
            return;
        }
    types_.emplace_back(name, type);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    for (const auto& [n, t] : types_)
        if (n == name) return t;
    return nullptr;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [n, t] : types_) names.push_back(n);
    return names;
}

// ---- values -----------------------------------------------------------------------------------------

const char* ValueKindName(const Value& value) {
    // Indexed by the variant's alternative number, so the order must follow the alternatives of
    // Value, and a new alternative needs a name here.
    static constexpr const char* kNames[] = {"nothing", "bool", "integer", "number",   "text",
                                             "vec2",    "vec3", "vec4",    "reference"};
    return kNames[value.index()];
}

SceneObject* FindObjectByPath(const std::string& path) {
    return World::HasCurrent() ? World::Current().Find(path) : nullptr;
}

// Returns the first component whose type is the named one or derives from it. An unknown type name
// gives nullptr, just like an object without such a component.
Component* FindComponentByTypeName(SceneObject& object, const std::string& typeName) {
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type) return nullptr;
    for (const auto& c : object.Components())
        if (c->Type().IsA(*type)) return c.get();
    return nullptr;
}

namespace {

// Shared by SetPalette, which fills it, and ReadColor, which looks names up. A palette name can
// therefore be read only after the palette has been set.
std::map<std::string, Color>& Palette() {
    static std::map<std::string, Color> palette;
    return palette;
}

// Keeps quoted JSON short in messages: a dump of 80 characters becomes its first 57 plus "...", 60
// in all.
std::string Describe(const json& j) {
    std::string text = j.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// The array length must match `count` exactly, and it is checked before anything is written to
// `out`.
bool ReadFloats(const json& j, float* out, size_t count) {
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool ReadColor(const json& j, Color& out) {
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        // Hex notation is tried first, so a palette entry whose name itself parses as a hex colour
        // would never be reached.
        if (ParseHexColor(text.c_str(), out)) return true;
        auto it = Palette().find(text);
        if (it == Palette().end()) return false;
        out = it->second;
        return true;
    }
    // Alpha starts at 1 for the three-number form: [0.2, 0.4, 0.6] is read as opaque. With four
    // numbers the first attempt fails on the length and leaves these defaults alone, then the
    // second overwrites all four.
    float v[4] = {0, 0, 0, 1};
    if (ReadFloats(j, v, 3) || ReadFloats(j, v, 4)) {
        out = Color{v[0], v[1], v[2], v[3]};
        return true;
    }
    return false;
}

// The text completes the sentence "expected ..., found ..." built in ReadValue, so a new kind
// needs a phrase that fits there.
std::string ExpectText(const ValueType& type) {
    switch (type.kind) {
        case Kind::Bool:
            return "true or false";
        case Kind::Int:
        case Kind::Int64:
            return "a whole number";
        case Kind::Float:
        case Kind::Double:
            return "a number";
        case Kind::String:
            return "a text";
        case Kind::Vector2:
            return "[x, y]";
        case Kind::Vector3:
            return "[x, y, z]";
        case Kind::Color4:
            return "a colour: \"#RRGGBB\", a palette name or [r, g, b, a]";
        case Kind::Rotation:
            return "Euler angles in degrees [x, y, z]";
        case Kind::Enum:
            return "one of the names of " + type.enumInfo->name;
        case Kind::ObjectRef:
            return "an object path";
        case Kind::ComponentRef:
            return "the path of an object that has a " + type.target().name;
        case Kind::AssetRef:
            return "the path of a " + type.target().name + " asset";
        case Kind::List:
            return "a list";
        case Kind::Record:
            return "an object with the fields of " + type.target().name;
        case Kind::EventSlot:
            return "a list of bindings {\"object\", \"call\", \"args\"}";
    }
    return "?";
}

// Writes exactly as many bytes as the enum occupies. Storing an int into a one-byte enum would
// overwrite the fields next to it. Sizes other than 1, 2 and 8 are handled as four bytes.
void SetEnum(const ValueType& type, void* target, int value) {
    switch (type.enumSize) {
        case 1:
            *static_cast<int8_t*>(target) = static_cast<int8_t>(value);
            break;
        case 2:
            *static_cast<int16_t*>(target) = static_cast<int16_t>(value);
            break;
        case 8:
            *static_cast<int64_t*>(target) = value;
            break;
        default:
            *static_cast<int32_t*>(target) = value;
            break;
    }
}

// Has to use the same widths as SetEnum, or it would read bytes that belong to neighbouring
// fields.
int GetEnum(const ValueType& type, const void* source) {
    switch (type.enumSize) {
        case 1:
            return *static_cast<const int8_t*>(source);
        case 2:
            return *static_cast<const int16_t*>(source);
        case 8:
            return static_cast<int>(*static_cast<const int64_t*>(source));
        default:
            return *static_cast<const int32_t*>(source);
    }
}

// Turns a content path into an object. "." is the object being read, an empty path is the root,
// and a leading slash searches the whole world even inside a template. Other paths start at the
// root if there is one: with a root named "Lamp", "Lamp" is the root itself and "Bulb/Glow" is
// looked up below it. Without a root the world is searched. The result may be nullptr, which
// callers report as a mistake.
SceneObject* ResolvePath(const std::string& path, SceneObject* root, SceneObject* self) {
    if (path == ".") return self;
    if (path.empty()) return root;
    if (path[0] == '/') return World::Current().Find(path.substr(1));
    if (root) return path == root->Name() ? root : root->Find(path);
    return World::Current().Find(path);
}

// Reads the bindings of one event slot. A mistake that makes a binding unusable drops only that
// binding, and the loop goes on with the next. Type and operation are settled here, while the
// target object stays open until ResolveReferences.
void ReadBindings(EventSlotBase& slot, const json& j, LoadContext& context, const std::string& place) {
    if (!j.is_array()) {
        context.Mistake(place, "expected a list of bindings {\"object\", \"call\", \"args\"}");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const json& b = j[i];
        std::string at = Place(place, i);
        if (!b.is_object() || !b.contains("call") || !b["call"].is_string()) {
            context.Mistake(at, "a binding needs \"call\": \"Type.Operation\"");
            continue;
        }
        // Unknown keys, such as a misspelt "arg", are reported, but the binding is still read from
        // the keys that are known.
        for (auto it = b.begin(); it != b.end(); ++it)
            if (it.key() != "object" && it.key() != "call" && it.key() != "args")
                context.Mistake(Place(at, it.key()),
                                "unknown key; a binding has \"object\", \"call\" and \"args\"");
        if (b.contains("object") && !b["object"].is_string()) {
            context.Mistake(Place(at, "object"), "expected an object path (\".\" is the object itself)");
            continue;
        }
        std::string call = b["call"].get<std::string>();
        size_t dot = call.find('.');
        // "Object.Spawn" splits into type "Object" and operation "Spawn". A call without a dot
        // gets a null type and so the same message as an unknown type, which also means that `dot`
        // is a real position in the lines below.
        const TypeInfo* type =
            dot == std::string::npos ? nullptr : TypeRegistry::Get().Find(call.substr(0, dot));
        if (!type) {
            context.Mistake(Place(at, "call"), "unknown type in \"" + call + "\"; write \"Type.Operation\"");
            continue;
        }
        const OperationInfo* op = type->FindOperation(call.substr(dot + 1));
        if (!op) {
            // Listing the operations that exist lets the author of the content correct the name
            // from the message alone.
            std::string known;
            for (const auto& o : type->operations) known += (known.empty() ? "" : ", ") + o.name;
            context.Mistake(Place(at, "call"), type->name + " has no operation \"" + call.substr(dot + 1) +
                                                   "\" (it has: " + (known.empty() ? "none" : known) + ")");
            continue;
        }
        Binding binding;
        binding.type = type;
        binding.operation = op;
        binding.where = context.file + ": " + at;
        if (b.contains("args")) {
            // The mere presence of "args" switches off passing on the raised arguments. An empty
            // list therefore calls the operation with no arguments, while leaving the key out
            // hands it what the event raised.
            binding.passArguments = false;
            if (!b["args"].is_array()) {
                context.Mistake(Place(at, "args"), "expected a list of arguments");
                continue;
            }
            for (const json& a : b["args"]) binding.arguments.push_back(JsonToValue(a));
            // A wrong count is reported, yet the binding is kept and its target still gets
            // resolved, so mistakes there show up in the same load.
            if (binding.arguments.size() != op->parameters.size())
                context.Mistake(Place(at, "args"), call + " takes " + std::to_string(op->parameters.size()) +
                                                       " argument(s), " +
                                                       std::to_string(binding.arguments.size()) + " given");
        }
        slot.AddBinding(std::move(binding));
        // A binding without "object" is aimed at the object whose component holds the slot.
        std::string path = b.contains("object") ? b["object"].get<std::string>() : ".";
        // The binding is remembered by slot and index, because a pointer to it would dangle when a
        // later AddBinding makes the vector grow. The slot itself must stay where it is until
        // ResolveReferences has run.
        context.bindings.push_back({&slot, slot.Bindings().size() - 1, path, context.root, context.self, at});
    }
}

}  // namespace

// Extends a place for messages: "/lamp" and "color" give "/lamp/color", and the overload for list
// elements turns index 2 into "/lamp/2".
std::string Place(const std::string& parent, const std::string& key) {
    return parent + "/" + key;
}
std::string Place(const std::string& parent, size_t index) {
    return parent + "/" + std::to_string(index);
}

// Adds to the palette or overwrites by name; names missing from the new palette stay as they were.
// A bad entry is reported and the remaining ones are still taken. Values must be hex colours, so
// one entry cannot refer to another by name.
void SetPalette(const json& palette, LoadContext& context) {
    if (!palette.is_object()) {
        context.Mistake("", "the palette is an object of names and colours");
        return;
    }
    for (auto it = palette.begin(); it != palette.end(); ++it) {
        Color c;
        if (!it->is_string() || !ParseHexColor(it->get<std::string>().c_str(), c))
            context.Mistake(Place("", it.key()), "expected \"#RRGGBB\"");
        else
            Palette()[it.key()] = c;
    }
}

// `target` must point to storage of exactly the C++ type that `type` describes, since each case
// casts it without a check. A JSON value of the wrong type is reported through the context, and a
// scalar target then keeps its previous value, normally the default.
void ReadValue(const ValueType& type, void* target, const json& j, LoadContext& context,
               const std::string& place) {
    auto wrong = [&] { context.Mistake(place, "expected " + ExpectText(type) + ", found " + Describe(j)); };
    switch (type.kind) {
        case Kind::Bool:
            if (!j.is_boolean()) return wrong();
            *static_cast<bool*>(target) = j.get<bool>();
            return;
        case Kind::Int:
            // Whole numbers are required here, so 2.0 is refused for an integer field, whereas the
            // floating-point kinds accept 2 as well as 2.5.
            if (!j.is_number_integer()) return wrong();
            *static_cast<int*>(target) = j.get<int>();
            return;
        case Kind::Int64:
            if (!j.is_number_integer()) return wrong();
            *static_cast<int64_t*>(target) = j.get<int64_t>();
            return;
        case Kind::Float:
            if (!j.is_number()) return wrong();
            *static_cast<float*>(target) = j.get<float>();
            return;
        case Kind::Double:
            if (!j.is_number()) return wrong();
            *static_cast<double*>(target) = j.get<double>();
            return;
        case Kind::String:
            if (!j.is_string()) return wrong();
            *static_cast<std::string*>(target) = j.get<std::string>();
            return;
        case Kind::Vector2:
            if (!ReadFloats(j, &(*static_cast<Vec2*>(target))[0], 2)) return wrong();
            return;
        case Kind::Vector3:
            if (!ReadFloats(j, &(*static_cast<Vec3*>(target))[0], 3)) return wrong();
            return;
        case Kind::Color4:
            if (!ReadColor(j, *static_cast<Color*>(target))) return wrong();
            return;
        case Kind::Rotation: {
            // The angles go to a local first, so a malformed rotation leaves the quaternion in the
            // target untouched.
            Vec3 euler;
            if (!ReadFloats(j, &euler[0], 3)) return wrong();
            *static_cast<Quat*>(target) = EulerDegrees(euler);
            return;
        }
        case Kind::Enum: {
            int value = 0;
            // An enum may be given by name or by number, but a number counts only if some name is
            // declared for it. Everything else ends in the message that lists the names.
            if (j.is_string() && type.enumInfo->ValueOf(j.get<std::string>(), value))
                return SetEnum(type, target, value);
            if (j.is_number_integer() && type.enumInfo->NameOf(j.get<int>()))
                return SetEnum(type, target, j.get<int>());
            std::string names;
            for (const auto& [n, v] : type.enumInfo->values) names += (names.empty() ? "" : ", ") + n;
            context.Mistake(place, "expected one of " + names + ", found " + Describe(j));
            return;
        }
        case Kind::ObjectRef:
        case Kind::ComponentRef:
            // An explicit null is accepted and leaves the reference as it is.
            if (j.is_null()) return;
            if (!j.is_string()) return wrong();
            // The object named may not exist yet, so only the request is stored. It carries the
            // raw address of the field together with the current root and self, because the
            // context may have moved on to another object by the time it is resolved. The field
            // must not move in memory before that.
            context.refs.push_back({&type, target, j.get<std::string>(), context.root, context.self, place});
            return;
        case Kind::AssetRef: {
            if (j.is_null()) return;
            if (!j.is_string()) return wrong();
            context.assets.push_back({&type, target, j.get<std::string>(), place});
            // Outside asset loading the assets are there already, so the queue is emptied straight
            // away. With deferAssets set, someone has to call ResolveAssets later.
            if (!context.deferAssets) ResolveAssets(context);
            return;
        }
        case Kind::List: {
            if (!j.is_array()) return wrong();
            // The list gets its final size before any element is read. Elements may queue their
            // own addresses for later resolving, and growing the list afterwards would invalidate
            // them. Whatever length the list had by default is replaced by that of the JSON array.
            type.resize(target, j.size());
            for (size_t i = 0; i < j.size(); ++i)
                ReadValue(*type.element, type.at(target, i), j[i], context, Place(place, i));
            return;
        }
        case Kind::Record:
            if (!j.is_object()) return wrong();
            // Nested records recurse with the longer place, so a mistake deep inside still names
            // its full path.
            ReadFields(type.target(), target, j, context, place);
            return;
        case Kind::EventSlot:
            ReadBindings(*static_cast<EventSlotBase*>(target), j, context, place);
            return;
    }
}

// Walks the JSON members rather than the described fields. Fields the content doesn't mention
// therefore keep their values, and a misspelt member is noticed instead of being silently ignored.
void ReadFields(const TypeInfo& type, void* self, const json& j, LoadContext& context,
                const std::string& place, const std::vector<std::string>& skip) {
    if (!j.is_object()) {
        context.Mistake(place, "expected an object with the fields of " + type.name);
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // These keys are the caller's own business and would otherwise be reported as unknown
        // fields.
        if (std::find(skip.begin(), skip.end(), it.key()) != skip.end()) continue;
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            std::string known;
            for (const FieldInfo& f : type.fields) known += (known.empty() ? "" : ", ") + f.name;
            context.Mistake(Place(place, it.key()),
                            type.name + " has no field \"" + it.key() +
                                "\" (its fields: " + (known.empty() ? "none" : known) + ")");
            continue;
        }
        ReadValue(*field->type, field->access(self), *it, context, Place(place, it.key()));
    }
}

// Call this once the objects of the file exist and before the fields and slots that were queued
// can move or die. An entry that fails is reported and dropped, and both queues are empty
// afterwards, so a second call does not repeat the messages.
void ResolveReferences(LoadContext& context) {
    for (const auto& r : context.refs) {
        SceneObject* object = ResolvePath(r.path, r.root, r.self);
        if (!object) {
            context.Mistake(r.place, "no object \"" + r.path + "\" to refer to");
            continue;
        }
        if (r.type->kind == Kind::ObjectRef) {
            *static_cast<Ref<SceneObject>*>(r.target) = object->Self();
            continue;
        }
        const TypeInfo& wanted = r.type->target();
        // The first component of the wanted type or a type derived from it is taken. It is stored
        // through Ref<Component> whatever the field's declared type, which relies on every Ref<T>
        // having the same layout: a single RefId.
        Component* found = nullptr;
        for (const auto& c : object->Components())
            if (c->Type().IsA(wanted)) {
                found = c.get();
                break;
            }
        if (!found) {
            context.Mistake(r.place, "\"" + r.path + "\" has no " + wanted.name);
            continue;
        }
        *static_cast<Ref<Component>*>(r.target) = Ref<Component>(found->Id());
    }
    context.refs.clear();
    for (const auto& b : context.bindings) {
        SceneObject* object = ResolvePath(b.path, b.root, b.self);
        if (!object) {
            context.Mistake(b.place, "no object \"" + b.path + "\" to bind to");
            continue;
        }
        Binding& binding = b.slot->Bindings()[b.index];
        binding.target = object->Self();
        const TypeInfo* type = binding.type;
        // Only component types need a matching component on the target; operations on the object
        // itself or on the scene have none to look for. The target is already set at this point,
        // so the check adds a message and does not remove the binding.
        if (type->isComponent) {
            bool has = false;
            for (const auto& c : object->Components()) has = has || c->Type().IsA(*type);
            if (!has) context.Mistake(b.place, "\"" + b.path + "\" has no " + type->name + " to call");
        }
    }
    context.bindings.clear();
}

// Looks up each queued path and stores the asset only if its type fits the field; a mismatch names
// both types. Clearing the queue at the end matters because ReadValue may call this after every
// single asset reference.
void ResolveAssets(LoadContext& context) {
    for (const auto& a : context.assets) {
        const DataAsset* asset = Assets::Get().Find(a.path);
        const TypeInfo& wanted = a.type->target();
        if (!asset) {
            context.Mistake(a.place, "no asset \"" + a.path + "\"");
            continue;
        }
        if (!asset->Type().IsA(wanted)) {
            context.Mistake(a.place,
                            "\"" + a.path + "\" is a " + asset->Type().name + ", not a " + wanted.name);
            continue;
        }
        // Every AssetRef<T> holds one pointer; T is wanted or derives from it along single inheritance.
        *static_cast<const DataAsset**>(a.target) = asset;
    }
    context.assets.clear();
}

// Picks the Value alternative from the JSON alone, without knowing the parameter it is meant for.
Value JsonToValue(const json& j) {
    if (j.is_boolean()) return j.get<bool>();
    // Integers have to be tested before numbers in general, because is_number also holds for them:
    // 3 becomes an int64_t and 3.5 a double.
    if (j.is_number_integer()) return j.get<int64_t>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    // Arrays of two to four numbers become vectors, so [1, 2, 3] is a Vec3. Null, objects, longer
    // or shorter arrays and arrays with other elements all end up as the empty value.
    if (j.is_array() && j.size() >= 2 && j.size() <= 4 &&
        std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_number(); })) {
        if (j.size() == 2) return Vec2{j[0].get<float>(), j[1].get<float>()};
        if (j.size() == 3) return Vec3{j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
        return Vec4{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    }
    return std::monostate{};
}

// The visitor has one branch for each group of alternatives, and the plain ones convert to JSON by
// themselves. A reference is written as text, an object by its path and a component by its debug
// name, or as null once its target is gone.
json ValueToJson(const Value& value) {
    return std::visit(
        [](const auto& v) -> json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<V, Vec2>)
                return json::array({v.x, v.y});
            else if constexpr (std::is_same_v<V, Vec3>)
                return json::array({v.x, v.y, v.z});
            else if constexpr (std::is_same_v<V, Vec4>)
                return json::array({v.x, v.y, v.z, v.w});
            else if constexpr (std::is_same_v<V, ValueRef>) {
                if (v.isObject) {
                    SceneObject* o = detail::ResolveObject(v.id);
                    return o ? json(o->Path()) : json(nullptr);
                }
                Component* c = detail::ResolveComponent(v.id);
                return c ? json(c->DebugName()) : json(nullptr);
            } else
                return v;
        },
        value);
}

// Mirrors ReadValue kind by kind, and the same rule applies: `value` must really have the
// described type. What it writes can mostly be read back, event slots being the exception.
void WriteValue(const ValueType& type, const void* value, json& out) {
    switch (type.kind) {
        case Kind::Bool:
            out = *static_cast<const bool*>(value);
            return;
        case Kind::Int:
            out = *static_cast<const int*>(value);
            return;
        case Kind::Int64:
            out = *static_cast<const int64_t*>(value);
            return;
        case Kind::Float:
            out = *static_cast<const float*>(value);
            return;
        case Kind::Double:
            out = *static_cast<const double*>(value);
            return;
        case Kind::String:
            out = *static_cast<const std::string*>(value);
            return;
        case Kind::Vector2: {
            auto v = *static_cast<const Vec2*>(value);
            out = json::array({v.x, v.y});
            return;
        }
        case Kind::Vector3: {
            auto v = *static_cast<const Vec3*>(value);
            out = json::array({v.x, v.y, v.z});
            return;
        }
        case Kind::Color4: {
            auto v = *static_cast<const Vec4*>(value);
            out = json::array({v.x, v.y, v.z, v.w});
            return;
        }
        case Kind::Rotation: {
            auto v = ToEulerDegrees(*static_cast<const Quat*>(value));
            out = json::array({v.x, v.y, v.z});
            return;
        }
        case Kind::Enum: {
            int v = GetEnum(type, value);
            const char* name = type.enumInfo->NameOf(v);
            // A value without a declared name, such as a combination of flags, is written as its
            // number so that it isn't lost.
            out = name ? json(name) : json(v);
            return;
        }
        case Kind::ObjectRef: {
            SceneObject* o = static_cast<const Ref<SceneObject>*>(value)->Get();
            out = o ? json(o->Path()) : json(nullptr);
            return;
        }
        case Kind::ComponentRef: {
            Component* c = static_cast<const Ref<Component>*>(value)->Get();
            // Writes the path of the owning object, which is the form ReadValue expects for a
            // component reference.
            out = c ? json(c->Object().Path()) : json(nullptr);
            return;
        }
        case Kind::AssetRef: {
            const DataAsset* a = *static_cast<const DataAsset* const*>(value);
            out = a ? json(a->Path()) : json(nullptr);
            return;
        }
        case Kind::List: {
            out = json::array();
            // The element accessor takes a mutable pointer, so constness is cast away just to find
            // the addresses; the elements are only read.
            void* list = const_cast<void*>(value);
            for (size_t i = 0, n = type.size(value); i < n; ++i) {
                json element;
                WriteValue(*type.element, type.at(list, i), element);
                out.push_back(std::move(element));
            }
            return;
        }
        case Kind::Record: {
            // Indexing `out` creates each member as it is written, and ordered_json keeps
            // insertion order, so the output follows the order of the described fields.
            out = json::object();
            for (const FieldInfo& f : type.target().fields)
                WriteValue(*f.type, f.access(const_cast<void*>(value)), out[f.name]);
            return;
        }
        case Kind::EventSlot:
            // Just the number of bindings is written, not their contents.
            out = static_cast<const EventSlotBase*>(value)->Bindings().size();
            return;
    }
}

}  // namespace engine
