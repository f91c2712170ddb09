#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/resources/resource_desc.h"
#include "engine/content/asset.h"

namespace octolane {

/// The index of the resources a build carries, loaded from the resource "ResourceDB", which lists every folder and
/// asset below the resource root; the run time rebuilds it into a tree and only reads it.
class ResourceDB : public engine::Asset {
public:
    static constexpr const char* ResourceName = "ResourceDB";

    /// The index, loaded on first use; an empty one when the build carries none.
    static ResourceDB& Instance();
    static ResourceDB* FindInstance();

    int32_t FileCount() const { return m_FileCount; }
    int32_t FolderCount() const { return m_FolderCount; }

    static ResourceDesc* GetFolder(std::string_view folderPath);
    static std::vector<ResourceDesc*> GetAllAssets(std::string_view name, const engine::TypeInfo& objectType);
    template <class T>
    static std::vector<ResourceDesc*> GetAllAssets(std::string_view name) {
        return GetAllAssets(name, engine::TypeOf<T>());
    }
    /// The first of GetAllAssets; the search stops there.
    static ResourceDesc* GetAsset(std::string_view name, const engine::TypeInfo& objectType);
    static std::string ConvertPath(std::string_view path);

    ResourceDesc& Root() { return root; }
    /// Links the stored entries into the tree below the root.
    void RebuildTree();

    std::vector<ResourceDesc> items; ///< Every entry but the root; a folder comes before what it holds.
    int32_t m_FileCount = 0;
    int32_t m_FolderCount = 0;
    bool UpdateAutomatically = false; ///< For the tool that writes the index.

private:
    ResourceDesc root{"", "", ResourceDesc::Type::Folder, ""};
};

} // namespace octolane
