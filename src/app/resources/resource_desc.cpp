/*
 * Implements the tree nodes of the resource index: splitting file names, linking entries under
 * their folders, and finding them by path or by filter. OnDeserialize places an entry by looking
 * up its stored folder path from the root, so folders have to be linked before their contents.
 * Lookups then follow the child lists, and GetChilds is VisitChilds with a visitor that collects
 * and never stops.
 */
#include "app/resources/resource_desc.h"

#include <algorithm>

#include "app/resources/resource_db.h"

namespace octolane {

ResourceDesc::ResourceDesc(std::string_view fileName, std::string path, Type type, std::string objectTypeName)
    : path(std::move(path)), type(type), objectTypeName(std::move(objectTypeName)) {
    size_t dot = fileName.rfind('.');
    // A dot in first place does not split: ".cfg" stays whole as the name with an empty ext, while
    // "a.b.png" gives "a.b" and "png".
    bool splits = dot != std::string_view::npos && dot >= 1;
    name = splits ? fileName.substr(0, dot) : fileName;
    ext = splits ? fileName.substr(dot + 1) : std::string_view();
    ResolveObjectType();
}

std::string ResourceDesc::ResourcesPath() const { return path.empty() ? name : path + "/" + name; }

ResourceDesc* ResourceDesc::GetChild(std::string_view aPath, Type aResourceType) {
    if (type != Type::Folder) return nullptr;
    size_t slash = aPath.find('/');
    bool splits = slash != std::string_view::npos && slash >= 1;
    // For "ui/icons" the head is "ui" and the search goes on with "icons"; for "ui/" nothing
    // follows the slash, so "ui" itself is the answer. A slash in first place does not split, and
    // the whole text is compared as one name.
    bool goesOn = splits && slash + 1 < aPath.size();
    std::string_view head = splits ? aPath.substr(0, slash) : aPath;
    auto found = std::find_if(childs.begin(), childs.end(), [&](const auto& child) { return child.first == head; });
    if (found == childs.end()) return nullptr;
    ResourceDesc& child = *found->second;
    if (goesOn) return child.GetChild(aPath.substr(slash + 1), aResourceType);
    return aResourceType == Type::Unknown || aResourceType == child.type ? &child : nullptr;
}

bool ResourceDesc::VisitChilds(std::string_view aName, Type aResourceType, bool aSearchSubFolders,
                               const engine::TypeInfo* aAssetType, const std::function<bool(ResourceDesc&)>& visit) {
    if (type != Type::Folder) return true;
    for (auto& [childName, child] : childs) {
        if (aResourceType != Type::Unknown && child->type != aResourceType) continue;
        if (!aName.empty() && childName != aName) continue;
        // An entry whose objectType is null never passes a type filter.
        if (aAssetType && !(child->objectType && child->objectType->IsA(*aAssetType))) continue;
        if (!visit(*child)) return false;
    }
    if (!aSearchSubFolders) return true;
    // This pass ignores the name and type filters for the folders themselves, so matches below a
    // folder that was filtered out are still found. A false from any depth ends the whole walk.
    for (auto& [childName, child] : childs)
        if (child->type == Type::Folder &&
            !child->VisitChilds(aName, aResourceType, aSearchSubFolders, aAssetType, visit))
            return false;
    return true;
}

std::vector<ResourceDesc*> ResourceDesc::GetChilds(std::string_view aName, Type aResourceType, bool aSearchSubFolders,
                                                   const engine::TypeInfo* aAssetType) {
    std::vector<ResourceDesc*> found;
    VisitChilds(aName, aResourceType, aSearchSubFolders, aAssetType, [&](ResourceDesc& child) {
        found.push_back(&child);
        return true;
    });
    return found;
}

void ResourceDesc::OnDeserialize(ResourceDB& index) {
    // An entry whose folder is not found stays out of the tree, so no lookup from the root reaches
    // it.
    ResourceDesc* folder = path.empty() ? &index.Root() : index.Root().GetChild(path, Type::Folder);
    if (folder) folder->AddChild(*this);
    if (type == Type::Folder) childs.clear();
    ResolveObjectType();
}

void ResourceDesc::ResolveObjectType() { objectType = engine::TypeRegistry::Find(objectTypeName); }

void ResourceDesc::AddChild(ResourceDesc& child) {
    child.parent = this;
    // The key is a copy of the name and the value points at the caller's entry, so the entry must
    // stay at its address while linked.
    childs.emplace_back(child.name, &child);
}

REFLECT_ENUM(ResourceType, Unknown, Folder, Asset);

} // namespace octolane
