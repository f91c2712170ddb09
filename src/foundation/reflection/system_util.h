#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"

namespace octolane {

/// The types of the program, the main thread, and relative paths.
namespace SystemUtil {

/// Whether the calling thread is the one that began the run and runs its frames.
bool IsMainThread();
/// A registered type by its name; null when there is none.
const engine::TypeInfo* FindType(std::string_view typeName, bool searchInAllAssemblies = true);
/// Every registered class derived from T, T itself excluded, in registration order.
template <class T>
std::vector<const engine::TypeInfo*> GetAllSubClasses(bool /*searchInAllAssemblies*/ = false) {
    return engine::TypeRegistry::SubclassesOf(engine::TypeOf<T>());
}
/// Their names without namespaces.
std::vector<std::string> SubClassNames(const std::vector<const engine::TypeInfo*>& types);
template <class T>
std::vector<std::string> GetAllSubClassesNames(bool searchInAllAssemblies = false) {
    return SubClassNames(GetAllSubClasses<T>(searchInAllAssemblies));
}
/// A new object of the type, which must derive from T (T itself does not count). Throws std::invalid_argument
/// otherwise, and for a type that cannot be created.
template <class T>
std::unique_ptr<T> Instantiate(const engine::TypeInfo& type) {
    if (&type == &engine::TypeOf<T>() || !type.IsA<T>())
        throw std::invalid_argument("Invalid parameter : argument and template argument are not compatible");
    std::unique_ptr<engine::EngineObject> created = type.Create();
    if (!created) throw std::invalid_argument(type.Name() + " cannot be created");
    return std::unique_ptr<T>(static_cast<T*>(created.release()));
}
/// The relative reference from one absolute path or URI to another; toPath itself when their schemes differ.
/// Throws std::invalid_argument naming "fromPath" or "toPath" for an empty one.
std::string MakeRelativePath(std::string_view fromPath, std::string_view toPath);

} // namespace SystemUtil
} // namespace octolane
