#include "foundation/reflection/reflection_util.h"

#include <string>

#include "engine/core/log.h"
#include "foundation/reflection/assembly_utility.h"

namespace octolane {

std::any ReflectionUtil::InvokeStaticMethod(const engine::TypeInfo& type, std::string_view methodName,
                                            const std::vector<std::any>& parameters) {
    const engine::MethodInfo* method = TypeExtensions::GetMethodRecursive(type, methodName, DefaultFlags);
    if (!method) {
        engine::Log::Error("Static method " + std::string(methodName) + " was not found on type " + type.Name());
        return {};
    }
    return method->Invoke(nullptr, parameters);
}

bool ReflectionUtil::TryGetType(std::string_view assemblyName, std::string_view className,
                                const engine::TypeInfo*& type) {
    Assembly assembly;
    type = AssemblyUtility::TryFindAssembly(assemblyName, assembly) ? engine::TypeRegistry::Find(className) : nullptr;
    return type != nullptr;
}

bool ReflectionUtil::TryGetMethodInfo(std::string_view assemblyName, std::string_view className,
                                      std::string_view methodName, const engine::MethodInfo*& methodInfo) {
    const engine::TypeInfo* type = nullptr;
    methodInfo = TryGetType(assemblyName, className, type)
                     ? TypeExtensions::GetMethodRecursive(*type, methodName, DefaultFlags)
                     : nullptr;
    return methodInfo != nullptr;
}

} // namespace octolane
