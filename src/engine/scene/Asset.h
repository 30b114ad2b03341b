#pragma once
// Data assets are content records loaded by path (content/data/items/melati.json is "data/items/melati").
// Every JSON file under content/data and content/models is loaded at start; an asset names its type
// in "type", or takes its folder's default type.

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/scene/Schema.h"

namespace engine {

class DataAsset {
public:
    virtual ~DataAsset() = default;
    static void Describe(Schema<DataAsset>&) {}

    const std::string& Path() const { return path_; }
    const TypeInfo& Type() const { return *type_; }
    /// Called once every asset has been loaded and its references set.
    virtual void OnLoaded() {}

private:
    friend class Assets;
    std::string path_;
    const TypeInfo* type_ = nullptr;
};

/// A reference to a data asset, resolved when content is loaded.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(const T* asset) : asset_(asset) {}
    const T* Get() const { return asset_; }
    const T* operator->() const {
        if (!asset_) throw MissingReference("asset reference is empty");
        return asset_;
    }
    const T& operator*() const { return *operator->(); }
    explicit operator bool() const { return asset_ != nullptr; }
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.asset_ == b.asset_; }

private:
    const T* asset_ = nullptr;
};

class Assets {
public:
    static Assets& Get();

    const DataAsset* Find(const std::string& path) const;
    template <typename T>
    const T* Find(const std::string& path) const {
        return dynamic_cast<const T*>(Find(path));
    }
    /// Every asset of type T (or derived) whose path starts with `folder`, in path order.
    template <typename T>
    std::vector<const T*> InFolder(const std::string& folder) const {
        std::vector<const T*> found;
        for (const auto& asset : assets_)
            if (asset->Path().rfind(folder, 0) == 0)
                if (auto* t = dynamic_cast<const T*>(asset.get())) found.push_back(t);
        return found;
    }
    /// Loads every asset below `contentRoot` in the given folders; throws ContentError listing every mistake.
    void LoadAll(const std::string& contentRoot, const std::vector<std::string>& folders);
    /// Adds one asset from parsed JSON (tests and tools).
    const DataAsset& Add(const std::string& path, const Json& json, const std::string& defaultType = "");
    void Clear();
    /// The default type of assets in a folder that name none ("models" → "Model").
    void SetFolderType(const std::string& folder, const std::string& typeName);

private:
    std::vector<std::unique_ptr<DataAsset>> assets_;
    std::vector<std::pair<std::string, std::string>> folderTypes_;
};

template <typename T>
struct ValueConvert<AssetRef<T>> {
    static bool From(const Value& v, AssetRef<T>& out) {
        if (auto* s = std::get_if<std::string>(&v)) {
            out = AssetRef<T>(Assets::Get().Find<T>(*s));
            return out || s->empty();
        }
        return false;
    }
    static Value To(const AssetRef<T>& v) { return v ? v->Path() : std::string(); }
};

}  // namespace engine
