#include "foundation/scene/transform_search.h"

namespace octolane::TransformExtensions {

using engine::Transform;

namespace {

constexpr char PathSeparator = '.';

// "Level1" does not match the path "Level10": a name must be followed by the separator or the end.
bool NameStartsPath(std::string_view name, std::string_view path) {
    if (!path.starts_with(name)) return false;
    return path.size() == name.size() || path[name.size()] == PathSeparator;
}

} // namespace

Transform* Find(Transform& self, std::string_view name, bool findInactive, bool isRecursive) {
    int count = self.ChildCount();
    for (int i = 0; i < count; ++i) {
        Transform& child = self.GetChild(i);
        if (child.Object().Name() == name && (findInactive || child.Object().ActiveSelf())) return &child;
        if (isRecursive)
            if (Transform* found = Find(child, name, findInactive, isRecursive)) return found;
    }
    return nullptr;
}

Transform* FindByPath(Transform& self, std::string_view path, Transform*& bestMatch, bool findInactive) {
    bestMatch = &self;
    if (path.empty()) return &self;
    for (int i = 0; i < self.ChildCount(); ++i) {
        Transform& child = self.GetChild(i);
        std::string_view name = child.Object().Name();
        if (!NameStartsPath(name, path)) continue;
        if (name.size() == path.size()) {
            bestMatch = &child;
            return &child;
        }
        Transform* deeper = nullptr;
        if (Transform* found = FindByPath(child, path.substr(name.size() + 1), deeper, findInactive)) {
            bestMatch = deeper;
            return found;
        }
        bestMatch = deeper;
    }
    return nullptr;
}

Transform* FindByPath(Transform& self, std::string_view path, bool findInactive) {
    Transform* ignored = nullptr;
    return FindByPath(self, path, ignored, findInactive);
}

void FindAll(Transform& self, std::vector<Transform*>& list, std::string_view name, bool isRecursive) {
    int count = self.ChildCount();
    for (int i = 0; i < count; ++i) {
        Transform& child = self.GetChild(i);
        if (child.Object().Name() == name) list.push_back(&child);
        if (isRecursive) FindAll(child, list, name, isRecursive);
    }
}

std::vector<Transform*> FindAll(Transform& self, std::string_view name, bool isRecursive) {
    std::vector<Transform*> list;
    FindAll(self, list, name, isRecursive);
    return list;
}

std::vector<Transform*> GetChilds(Transform& self) {
    std::vector<Transform*> children;
    children.reserve(static_cast<size_t>(self.ChildCount()));
    for (int i = 0; i < self.ChildCount(); ++i)
        children.push_back(&self.GetChild(i));
    return children;
}

void GetAllChilds(Transform& self, std::vector<Transform*>& result) {
    for (int i = 0; i < self.ChildCount(); ++i) {
        result.push_back(&self.GetChild(i));
        GetAllChilds(self.GetChild(i), result);
    }
}

std::vector<Transform*> GetAllChilds(Transform& self) {
    std::vector<Transform*> result;
    GetAllChilds(self, result);
    return result;
}

void TraverseChilds(Transform& transform, const std::function<void(TraverseChildsParameters&)>& action) {
    TraverseChildsParameters parameters;
    for (Transform* child : GetChilds(transform)) {
        parameters.transform = child;
        parameters.recurseInto = true;
        action(parameters);
        if (child->ChildCount() > 0 && parameters.recurseInto) TraverseChilds(*child, action);
    }
}

bool IsParentOf(const Transform& self, const Transform& child) {
    for (const Transform* ancestor = child.Parent(); ancestor; ancestor = ancestor->Parent())
        if (ancestor == &self) return true;
    return false;
}

Transform* GetRootParent(Transform& self) { return self.Parent() ? &self.Root() : nullptr; }

int GetHierarchyLevel(const Transform& self) {
    int level = 0;
    for (const Transform* ancestor = self.Parent(); ancestor; ancestor = ancestor->Parent())
        ++level;
    return level;
}

std::string GetHierarchyPathRelativeTo(const Transform& self, const Transform* parent) {
    std::string path;
    for (const Transform* current = &self; current && current != parent; current = current->Parent()) {
        const std::string& name = current->Object().Name();
        if (path.empty()) {
            path = name;
        } else {
            path.insert(path.begin(), PathSeparator);
            path.insert(0, name);
        }
    }
    return path;
}

std::string GetHierarchyPath(const Transform& self) { return GetHierarchyPathRelativeTo(self, nullptr); }

} // namespace octolane::TransformExtensions
