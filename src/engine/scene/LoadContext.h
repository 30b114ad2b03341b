#pragma once
// Engine-internal: what reading content values needs. Includes the full JSON library, so only .cpp
// files of the engine include it.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/scene/Schema.h"

namespace engine {

class SceneObject;

/// Mistakes and unresolved references gathered while one file is read.
class LoadContext {
public:
    explicit LoadContext(std::string fileName) : file(std::move(fileName)) {}

    std::string file;
    std::vector<std::string> mistakes;
    /// Object paths resolve from here (a template's root), or from the world's roots when null.
    SceneObject* root = nullptr;
    /// The object whose component is being read ("." in a path).
    SceneObject* self = nullptr;
    /// Asset references wait until every asset is loaded (while assets themselves load).
    bool deferAssets = false;

    void Mistake(const std::string& place, const std::string& cause) {
        mistakes.push_back(file + ": " + (place.empty() ? "/" : place) + ": " + cause);
    }

    struct PendingRef {
        const ValueType* type;
        void* target;
        std::string path;
        SceneObject* root;
        SceneObject* self;
        std::string place;
    };
    struct PendingAsset {
        const ValueType* type;
        void* target;
        std::string path;
        std::string place;
    };
    struct PendingBinding {
        EventSlotBase* slot;
        size_t index;
        std::string path;
        SceneObject* root;
        SceneObject* self;
        std::string place;
    };
    std::vector<PendingRef> refs;
    std::vector<PendingAsset> assets;
    std::vector<PendingBinding> bindings;
};

/// Reads one value of `type` from `json` into `target`; mistakes go to the context.
void ReadValue(const ValueType& type, void* target, const nlohmann::ordered_json& json, LoadContext& context,
               const std::string& place);
/// Reads the described fields of `self` from the members of `json`, except those named in `skip`.
void ReadFields(const TypeInfo& type, void* self, const nlohmann::ordered_json& json, LoadContext& context,
                const std::string& place, const std::vector<std::string>& skip = {});
/// Resolves every pending object and component reference and binding target.
void ResolveReferences(LoadContext& context);
/// Resolves pending asset references.
void ResolveAssets(LoadContext& context);
/// A binding argument or pilot argument from JSON.
Value JsonToValue(const nlohmann::ordered_json& json);
nlohmann::ordered_json ValueToJson(const Value& value);
/// Named colours of content/palette.json.
void SetPalette(const nlohmann::ordered_json& palette, LoadContext& context);
/// "path.to.field" → JSON pointer-ish place text.
std::string Place(const std::string& parent, const std::string& key);
std::string Place(const std::string& parent, size_t index);

}  // namespace engine
