#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/assets.h"
#include "engine/core/reflection.h"

namespace octolane {

/// What an entry of the resource index is.
enum class ResourceType : int32_t { Unknown = 0, Any = 0, Folder = 1, Asset = 2 };

/// One entry of the resource index: a folder or an asset under the resource root, linked into a tree at run time.
class ResourceDesc {
public:
    using Type = ResourceType;

    ResourceDesc() = default;
    ResourceDesc(std::string_view fileName, std::string path, Type type, std::string objectTypeName);

    const std::string& Name() const { return name; }
    const std::string& Ext() const { return ext; }
    const std::string& Path() const { return path; }
    ResourceDesc* Parent() const { return parent; }
    Type ResourcesType() const { return type; }
    /// The path under which the engine loads the resource.
    std::string ResourcesPath() const;

    /// The entry at a "/"-separated path below this folder, of the type asked (any when Unknown).
    ResourceDesc* GetChild(std::string_view aPath, Type aResourceType = Type::Unknown);
    /// The matching children, this folder's own before each sub-folder's in turn.
    std::vector<ResourceDesc*> GetChilds(std::string_view aName, Type aResourceType, bool aSearchSubFolders,
                                         const engine::TypeInfo* aAssetType);
    /// Walks the matching children in the order of GetChilds until the visitor returns false; false when stopped.
    bool VisitChilds(std::string_view aName, Type aResourceType, bool aSearchSubFolders,
                     const engine::TypeInfo* aAssetType, const std::function<bool(ResourceDesc&)>& visit);
    /// Every direct child, folders included.
    std::vector<ResourceDesc*> GetFiles() { return GetChilds({}, Type::Unknown, false, nullptr); }

    template <class T>
    engine::Ref<T> Load() const {
        return engine::Assets::Load<T>(ResourcesPath());
    }

    /// Entries are equal when their stored fields are.
    friend bool operator==(const ResourceDesc& a, const ResourceDesc& b) {
        return a.name == b.name && a.ext == b.ext && a.path == b.path && a.type == b.type &&
               a.objectTypeName == b.objectTypeName;
    }

    /// Links the entry under its folder in the index's tree, and resolves its object type.
    void OnDeserialize(class ResourceDB& index);

    std::string name;
    std::string ext;
    std::string path; ///< Folder of the entry below the root, "/" between names; empty directly under the root.
    Type type = Type::Unknown;
    std::string objectTypeName;

private:
    friend class ResourceDB;

    void ResolveObjectType();
    void AddChild(ResourceDesc& child);

    const engine::TypeInfo* objectType = nullptr;
    ResourceDesc* parent = nullptr;
    std::vector<std::pair<std::string, ResourceDesc*>> childs; ///< A folder's children by name, in the order added.
};

} // namespace octolane
