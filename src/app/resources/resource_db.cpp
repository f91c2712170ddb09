/*
 * Answers resource lookups from one cached index. The static queries go through Instance(), which
 * on first use loads the index or adopts an empty one, links its flat item list into a tree and
 * keeps a handle; later queries just walk that tree. The tree holds raw pointers to the elements
 * of items, so adding, removing or reordering items calls for another RebuildTree before the next
 * lookup.
 */
#include "app/resources/resource_db.h"

#include <algorithm>
#include <memory>

#include "engine/core/run.h"
#include "engine/render/resources/asset_pool.h"

namespace octolane {
namespace {

engine::RunLocal<engine::Ref<ResourceDB>> m_Instance;

} // namespace

ResourceDB* ResourceDB::FindInstance() {
    std::string problem;
    // The text in problem is dropped, so a null result is the one sign that no index of this type
    // was found.
    return dynamic_cast<ResourceDB*>(engine::Assets::TryLoad(ResourceName, engine::TypeOf<ResourceDB>(), problem));
}

ResourceDB& ResourceDB::Instance() {
    if (ResourceDB* live = m_Instance->Get()) return *live;
    ResourceDB* index = FindInstance();
    if (!index) {
        // The pool lets go of the last run's assets on its first use in a run; that must come before the new index
        // takes its handle, or the old asset's release retires the new one.
        engine::AssetPool::Count();
        index = &engine::AssetPool::Adopt(std::make_unique<ResourceDB>());
        index->SetName(ResourceName);
    }
    // A loaded index needs this too: parent and child links are not among the reflected fields.
    index->RebuildTree();
    *m_Instance = engine::Ref<ResourceDB>(*index);
    return *index;
}

void ResourceDB::RebuildTree() {
    // Only the root is emptied here; a folder drops its old children in its own OnDeserialize,
    // before the entries it holds are linked.
    root.childs.clear();
    for (ResourceDesc& item : items)
        item.OnDeserialize(*this);
}

ResourceDesc* ResourceDB::GetFolder(std::string_view folderPath) {
    return Instance().root.GetChild(folderPath, ResourceDesc::Type::Folder);
}

std::vector<ResourceDesc*> ResourceDB::GetAllAssets(std::string_view name, const engine::TypeInfo& objectType) {
    return Instance().root.GetChilds(name, ResourceDesc::Type::Asset, true, &objectType);
}

ResourceDesc* ResourceDB::GetAsset(std::string_view name, const engine::TypeInfo& objectType) {
    ResourceDesc* first = nullptr;
    Instance().root.VisitChilds(name, ResourceDesc::Type::Asset, true, &objectType, [&](ResourceDesc& found) {
        first = &found;
        return false;
    });
    return first;
}

std::string ResourceDB::ConvertPath(std::string_view path) {
    std::string converted(path);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}

REFLECT_STRUCT(ResourceDesc) { FIELDS(name, ext, path, type, objectTypeName); }
REFLECT(ResourceDB, engine::Asset) { FIELDS(items, m_FileCount, m_FolderCount, UpdateAutomatically); }

} // namespace octolane
