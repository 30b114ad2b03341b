/*
 * Turns scene and template JSON into world objects in two passes: a Builder creates the objects
 * and queues their references in a LoadContext, then ResolveReferences sets them once the objects
 * of the file exist. A template is built as a prototype, remembered by id, and copied wherever a
 * description names it. Mistakes in the descriptions are gathered while building goes on; a
 * ContentError with all of them is thrown at the end, after the objects built have been given up
 * for destruction. Scene objects are activated only when no mistake was found.
 */
#include "engine/scene/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

using json = nlohmann::ordered_json;

namespace {
// The most recently constructed loader; not owned.
ContentLoader* g_loader = nullptr;

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The message in BuildOne spells this list out again, so a new key must be added in both places.
const std::vector<std::string> kObjectKeys = {"name",     "tag",      "layer",     "active",     "position",
                                              "rotation", "scale",    "template",  "components", "children",
                                              "repeat",   "override", "persistent"};
/// What an override may change on an object of a template.
const std::vector<std::string> kOverrideKeys = {"tag",      "layer", "active",     "position",
                                                "rotation", "scale", "components", "children"};

/// Builds objects of one file into the world; references are resolved when the file is done.
class Builder {
public:
    /// `forTemplate`: the file is a template, whose root is a prototype rather than a scene root.
    Builder(World& world, ContentLoader& loader, LoadContext& context, bool forTemplate)
        : world_(world), loader_(loader), context_(context), forTemplate_(forTemplate) {}

    /// Builds one object description (which may repeat) under `parent`; returns the objects built.
    std::vector<SceneObject*> Build(const json& j, SceneObject* parent, const std::string& place,
                                    bool prototype) {
        if (!j.is_object()) {
            context_.Mistake(place, "expected an object description");
            return {};
        }
        // Without "repeat" there is one object with index 0, so "{i}" in its name becomes 0.
        if (!j.contains("repeat")) return {&BuildOne(j, parent, place, prototype, 0)};
        const json& r = j["repeat"];
        int count = 0;
        Vec3 offset{0}, turn{0};
        if (!r.is_object() || !r.contains("count") || !r["count"].is_number_integer()) {
            context_.Mistake(Place(place, "repeat"),
                             "expected {\"count\": N, \"offset\": [x, y, z], \"turn\": [x, y, z]}");
            return {};
        }
        for (auto it = r.begin(); it != r.end(); ++it)
            if (it.key() != "count" && it.key() != "offset" && it.key() != "turn")
                context_.Mistake(Place(Place(place, "repeat"), it.key()),
                                 "unknown key; repeat has count, offset and turn");
        count = r["count"].get<int>();
        if (r.contains("offset"))
            ReadValue(TypeOfValue<Vec3>(), &offset, r["offset"], context_, Place(place, "repeat/offset"));
        if (r.contains("turn"))
            ReadValue(TypeOfValue<Vec3>(), &turn, r["turn"], context_, Place(place, "repeat/turn"));
        std::vector<SceneObject*> built;
        // Copy i is moved by i offsets from the described position: position [1, 0, 0] with offset
        // [2, 0, 0] and count 3 gives x = 1, 3, 5. A count of zero or less builds nothing.
        for (int i = 0; i < count; ++i) {
            SceneObject& o = BuildOne(j, parent, place, prototype, i);
            o.SetLocalPosition(o.LocalPosition() + offset * static_cast<float>(i));
            // The extra turn is multiplied on the left, so it acts after the object's own
            // rotation, about the parent's axes.
            o.SetLocalRotation(EulerDegrees(turn * static_cast<float>(i)) * o.LocalRotation());
            built.push_back(&o);
        }
        return built;
    }

private:
    // "Post {i}" with index 2 becomes "Post 2". The loop ends because the digits put in can never
    // form another "{i}".
    static std::string Numbered(std::string name, int index) {
        for (size_t at; (at = name.find("{i}")) != std::string::npos;)
            name.replace(at, 3, std::to_string(index));
        return name;
    }

    // The order matters: the template copy comes first, then this description's own keys, then its
    // overrides, then its children. Override paths are looked up before the description's own
    // children exist, so they cannot reach those.
    SceneObject& BuildOne(const json& j, SceneObject* parent, const std::string& place, bool prototype,
                          int index) {
        // A repeated object reports the same unknown key for each copy; ContentError then lists it
        // once.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
                context_.Mistake(Place(place, it.key()),
                                 "unknown key of an object (keys: name, tag, layer, active, "
                                 "position, rotation, scale, template, components, children, "
                                 "repeat, override, persistent)");
        SceneObject* object = nullptr;
        if (j.contains("template")) {
            if (!j["template"].is_string()) {
                context_.Mistake(Place(place, "template"), "expected a template name");
            } else {
                // A broken template does not end the build. Its mistakes are added to this file's,
                // and a plain object takes its place below so that the rest of the description is
                // still checked.
                try {
                    SceneObject& proto = loader_.Template(j["template"].get<std::string>());
                    object = &world_.CopyUnactivated(proto, parent, prototype);
                } catch (const ContentError& e) {
                    for (const auto& m : e.Mistakes()) context_.mistakes.push_back(m);
                    context_.Mistake(Place(place, "template"), "the template could not be built");
                }
            }
        }
        std::string name = j.contains("name") && j["name"].is_string()
                               ? Numbered(j["name"].get<std::string>(), index)
                               : (object ? object->Name() : "Object");
        if (!object) object = &world_.BuildObject(name, parent, prototype);
        // BuildObject was given the name already, but a template copy still carries the
        // template's.
        object->SetName(name);
        Apply(*object, j, place);
        if (j.contains("override")) ApplyOverrides(*object, j["override"], Place(place, "override"));
        // Children get prototype = false even inside a template: only the root of the file is
        // built as a prototype, and the children hang below it.
        if (j.contains("children")) {
            if (!j["children"].is_array())
                context_.Mistake(Place(place, "children"), "expected a list of objects");
            else
                for (size_t i = 0; i < j["children"].size(); ++i)
                    Build(j["children"][i], object, Place(Place(place, "children"), i), false);
        }
        return *object;
    }

    /// Sets the plain keys and components of a description on an object that may already have them.
    void Apply(SceneObject& object, const json& j, const std::string& place) {
        if (j.contains("tag"))
            ReadValue(TypeOfValue<std::string>(), &object.tag, j["tag"], context_, Place(place, "tag"));
        if (j.contains("layer"))
            ReadValue(TypeOfValue<int>(), &object.layer, j["layer"], context_, Place(place, "layer"));
        if (j.contains("position")) {
            // Reading starts from the current value rather than zero, since a template copy may
            // already have a position.
            Vec3 p = object.LocalPosition();
            ReadValue(TypeOfValue<Vec3>(), &p, j["position"], context_, Place(place, "position"));
            object.SetLocalPosition(p);
        }
        if (j.contains("rotation")) {
            Quat q = object.LocalRotation();
            ReadValue(TypeOfValue<Quat>(), &q, j["rotation"], context_, Place(place, "rotation"));
            object.SetLocalRotation(q);
        }
        if (j.contains("scale")) {
            Vec3 s = object.LocalScale();
            // A single number scales all axes alike: 2 means [2, 2, 2].
            if (j["scale"].is_number())
                s = Vec3(j["scale"].get<float>());
            else
                ReadValue(TypeOfValue<Vec3>(), &s, j["scale"], context_, Place(place, "scale"));
            object.SetLocalScale(s);
        }
        if (j.contains("active")) {
            bool active = true;
            ReadValue(TypeOfValue<bool>(), &active, j["active"], context_, Place(place, "active"));
            SetActiveSelf(object, active);
        }
        if (j.contains("persistent")) {
            bool persistent = false;
            ReadValue(TypeOfValue<bool>(), &persistent, j["persistent"], context_,
                      Place(place, "persistent"));
            // Marking detaches and so activates the object, which must wait until the whole file is built.
            if (persistent && (object.Parent() || forTemplate_))
                context_.Mistake(Place(place, "persistent"),
                                 "only a root object of a scene can be persistent");
            else if (persistent)
                object.MarkPersistent();
        }
        if (j.contains("components")) ApplyComponents(object, j["components"], Place(place, "components"));
    }

    void SetActiveSelf(SceneObject& object, bool active);

    void ApplyComponents(SceneObject& object, const json& components, const std::string& place) {
        if (!components.is_object()) {
            context_.Mistake(place, "expected {\"TypeName\": {fields}, ...}");
            return;
        }
        for (auto it = components.begin(); it != components.end(); ++it) {
            std::string at = Place(place, it.key());
            const TypeInfo* type = TypeRegistry::Get().Find(it.key());
            // The registry can hold asset types too, so a known name alone is not enough.
            if (!type || !type->isComponent) {
                context_.Mistake(at, "unknown component type \"" + it.key() + "\"");
                continue;
            }
            // A component of exactly this type, such as one copied from the template, is changed
            // in place instead of added a second time. A derived type does not match, and among
            // several of the same type the last is taken.
            Component* component = nullptr;
            for (const auto& c : object.Components())
                if (&c->Type() == type) component = c.get();
            if (!component) {
                // The factory is empty for abstract types and those without a default constructor;
                // see DescribedType.
                if (!type->createComponent) {
                    context_.Mistake(at, "\"" + it.key() + "\" cannot be created from content");
                    continue;
                }
                component = &object.AddComponent(type->createComponent(), *type);
            }
            // While the fields are read, the context names the object they belong to; the earlier
            // value is put back afterwards so that it does not outlast this component.
            SceneObject* previousSelf = context_.self;
            context_.self = &object;
            // "enabled" belongs to the component base and is not a described field, so it is
            // handled here and named separately to ReadFields.
            bool enabled = component->Enabled();
            if (it->is_object() && it->contains("enabled")) {
                ReadValue(TypeOfValue<bool>(), &enabled, (*it)["enabled"], context_, Place(at, "enabled"));
                component->SetEnabled(enabled);
            }
            ReadFields(*type, type->fromComponent(component), *it, context_, at, {"enabled"});
            context_.self = previousSelf;
        }
    }

    void ApplyOverrides(SceneObject& object, const json& overrides, const std::string& place) {
        if (!overrides.is_object()) {
            context_.Mistake(place, "expected {\"Child/Path\": {object keys}}");
            return;
        }
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            SceneObject* target = object.Find(it.key());
            if (!target) {
                context_.Mistake(Place(place, it.key()), "the template has no child \"" + it.key() + "\"");
                continue;
            }
            if (!it->is_object()) {
                context_.Mistake(Place(place, it.key()), "expected object keys to override");
                continue;
            }
            const std::string at = Place(place, it.key());
            for (auto key = it->begin(); key != it->end(); ++key)
                if (std::find(kOverrideKeys.begin(), kOverrideKeys.end(), key.key()) == kOverrideKeys.end())
                    context_.Mistake(Place(at, key.key()),
                                     "unknown key of an override (keys: tag, layer, active, "
                                     "position, rotation, scale, components, children)");
            Apply(*target, *it, at);
            if (!it->contains("children")) continue;
            const json& children = (*it)["children"];
            if (!children.is_array()) {
                context_.Mistake(Place(at, "children"), "expected a list of objects");
                continue;
            }
            // Apply does not handle children, so they are built here. They are added to those the
            // target already has and replace none.
            for (size_t i = 0; i < children.size(); ++i)
                Build(children[i], target, Place(Place(at, "children"), i), false);
        }
    }

    World& world_;
    ContentLoader& loader_;
    LoadContext& context_;
    // Needed beside the Parent() check in Apply: the root of a template has no parent either, yet
    // it must not be persistent.
    bool forTemplate_;
};

void Builder::SetActiveSelf(SceneObject& object, bool active) {
    world_.SetActiveSelfOnly(object, active);
}

}  // namespace

namespace {
/// The mistakes in their order, each once: a broken template used in many places is one mistake.
std::vector<std::string> Distinct(std::vector<std::string> mistakes) {
    std::vector<std::string> distinct;
    // Each message is compared with those already kept, so A, B, A gives A, B.
    for (auto& m : mistakes)
        if (std::find(distinct.begin(), distinct.end(), m) == distinct.end())
            distinct.push_back(std::move(m));
    return distinct;
}
}  // namespace

// The base class is initialised first and works on a copy of the list; only then may the member's
// initialiser move it.
ContentError::ContentError(std::vector<std::string> mistakes)
    : EngineError(Join(Distinct(mistakes))), mistakes_(Distinct(std::move(mistakes))) {}

Json ReadContentJson(const std::string& file, const std::string& shownAs) {
    const std::string& name = shownAs.empty() ? file : shownAs;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError({name + ": cannot be read"});
    std::stringstream text;
    text << in.rdbuf();
    try {
        // The null means no parser callback; the two flags turn on exceptions, which are caught
        // below, and the skipping of comments.
        return json::parse(text.str(), nullptr, true, true);
    } catch (const json::parse_error& e) {
        throw ContentError({name + ": not valid JSON: " + e.what()});
    }
}

ContentLoader::ContentLoader(World& world, std::string contentRoot)
    : world_(world), root_(std::move(contentRoot)) {
    g_loader = this;
}

ContentLoader::~ContentLoader() {
    // With loader A made before loader B, destroying A leaves B current, while destroying B leaves
    // none: A is not put back.
    if (g_loader == this) g_loader = nullptr;
}

ContentLoader* ContentLoader::Current() {
    return g_loader;
}

void ContentLoader::LoadScene(const std::string& name) {
    std::string shown = "content/scenes/" + name + ".json";
    LoadSceneJson(ReadContentJson(root_ + "/scenes/" + name + ".json", shown), shown);
}

void ContentLoader::LoadSceneJson(const Json& scene, const std::string& file) {
    LoadContext context(file);
    // With no list of objects there is nothing to go on with, so this is thrown at once, before
    // anything is built.
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw ContentError({file + ": /: a scene is {\"objects\": [...]}"});
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "objects")
            context.Mistake(Place("", it.key()), "unknown key; a scene has \"objects\"");
    Builder builder(world_, *this, context, false);
    // A repeated entry gives several roots, so all are collected here, to be activated or
    // destroyed together.
    std::vector<SceneObject*> roots;
    for (size_t i = 0; i < scene["objects"].size(); ++i)
        for (SceneObject* o : builder.Build(scene["objects"][i], nullptr, Place("/objects", i), false))
            roots.push_back(o);
    // Waits until every entry is built, so that an object can refer to one listed after it.
    ResolveReferences(context);
    if (!context.mistakes.empty()) {
        for (SceneObject* o : roots) world_.Destroy(*o);
        throw ContentError(context.mistakes);
    }
    // Comes last so that creation hooks find the whole scene built and its references set.
    world_.Activate(roots);
}

SceneObject& ContentLoader::Template(const std::string& name) {
    // An id whose prototype is gone no longer resolves. The search then goes on, because a rebuilt
    // template is appended under the same name, and if none is found the template is built again.
    for (const auto& [known, id] : prototypeNames_)
        if (known == name)
            if (SceneObject* existing = world_.ResolveObject(id)) return *existing;
    std::string display = "content/templates/" + name + ".json";
    // If A contains B and B contains A, the second request for A stops here. The lookup above
    // cannot catch this, as a name is remembered only once its template is finished.
    if (std::find(building_.begin(), building_.end(), name) != building_.end())
        throw ContentError({display + ": /: the template contains itself"});
    Json description = ReadContentJson(root_ + "/templates/" + name + ".json", display);
    // Pushed after the file is read, so an unreadable file leaves the chain as it was.
    building_.push_back(name);
    // Each template has a context of its own and is resolved before it is returned, so a nested
    // template is complete by the time it is copied.
    LoadContext context(display);
    Builder builder(world_, *this, context, true);
    std::vector<SceneObject*> built = builder.Build(description, nullptr, "", true);
    building_.pop_back();
    // An empty result, as from a repeat count of 0, is a mistake too, so proto cannot be null once
    // the throw below is passed.
    if (built.size() != 1) context.Mistake("", "a template is one object (no repeat at its root)");
    SceneObject* proto = built.empty() ? nullptr : built.front();
    if (proto) {
        context.root = proto;
        // References inside a template were queued relative to no root; point them at this one.
        for (auto& r : context.refs)
            if (!r.root) r.root = proto;
        for (auto& b : context.bindings)
            if (!b.root) b.root = proto;
        ResolveReferences(context);
    }
    if (!context.mistakes.empty()) {
        for (SceneObject* o : built) world_.Destroy(*o);
        throw ContentError(context.mistakes);
    }
    // Reached only without mistakes. A template that failed is not remembered, so its next use
    // builds it again and reports the same mistakes.
    prototypeNames_.emplace_back(name, proto->Id());
    return *proto;
}

SceneObject& ContentLoader::Instantiate(const std::string& templateName, SceneObject* parent) {
    // The first use of a name reads and builds the file, so this can throw ContentError.
    return world_.Instantiate(Template(templateName), parent);
}

}  // namespace engine
