#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"
#include "foundation/reflection/reflection_extensions.h"

namespace octolane {

/// Calls and finds static members by name. The engine reflects no static members yet, so these lookups find nothing.
namespace ReflectionUtil {

inline constexpr BindingFlags DefaultFlags =
    BindingFlags::Static | BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::FlattenHierarchy;

/// Logs an error and gives nothing when the type has no such static method.
std::any InvokeStaticMethod(const engine::TypeInfo& type, std::string_view methodName,
                            const std::vector<std::any>& parameters);
bool TryGetType(std::string_view assemblyName, std::string_view className, const engine::TypeInfo*& type);
bool TryGetMethodInfo(std::string_view assemblyName, std::string_view className, std::string_view methodName,
                      const engine::MethodInfo*& methodInfo);

} // namespace ReflectionUtil

} // namespace octolane
