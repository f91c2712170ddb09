#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"
#include "foundation/collections/list_and_array_extensions.h"
#include "foundation/reflection/reflected_object.h"

namespace octolane {

/// Which members a lookup selects.
enum class BindingFlags : uint32_t {
    None = 0,
    Instance = 1,
    Static = 2,
    Public = 4,
    NonPublic = 8,
    FlattenHierarchy = 16, ///< Static members of base types seen through a derived type.
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

/// Lookups of members by name on a reflected type and its bases, also along dotted paths of fields. The engine
/// reflects instance members alone, so a lookup that asks for static members only finds nothing.
namespace TypeExtensions {

inline constexpr BindingFlags DefaultFlags =
    BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::FlattenHierarchy;

const engine::FieldInfo* GetFieldRecursive(const engine::TypeInfo& type, std::string_view name,
                                           BindingFlags flags = DefaultFlags);
const engine::PropertyInfo* GetPropertyRecursive(const engine::TypeInfo& type, std::string_view name,
                                                 BindingFlags flags = DefaultFlags);
const engine::MethodInfo* GetMethodRecursive(const engine::TypeInfo& type, std::string_view name,
                                             BindingFlags flags = DefaultFlags);

template <class T>
using MemberGetter = std::function<const T*(const engine::TypeInfo&, std::string_view, BindingFlags)>;

/// Every segment but the last is a field, looked up on the declared type of the one before; the getter finds the
/// last.
template <class T>
const T* GetByPathRecursive(const engine::TypeInfo& type, std::string_view path, BindingFlags flags,
                            const MemberGetter<T>& getter);

const engine::FieldInfo* GetFieldByPathRecursive(const engine::TypeInfo& type, std::string_view path,
                                                 BindingFlags flags = DefaultFlags);
const engine::PropertyInfo* GetPropertyByPathRecursive(const engine::TypeInfo& type, std::string_view path,
                                                       BindingFlags flags = DefaultFlags);
const engine::MethodInfo* GetMethodByPathRecursive(const engine::TypeInfo& type, std::string_view path,
                                                   BindingFlags flags = DefaultFlags);

/// Whether the type carries a marker of class T, inherited markers included.
template <class T>
bool HasCustomAttribute(const engine::TypeInfo& type) {
    return type.HasAttribute<T>(true);
}

/// The type a dotted path walks on to after a field: a record's own type, a reference's target class.
const engine::TypeInfo& SteppedType(const engine::FieldInfo& field);

template <class T>
const T* GetByPathRecursive(const engine::TypeInfo& type, std::string_view path, BindingFlags flags,
                            const MemberGetter<T>& getter) {
    size_t point = path.find('.');
    if (point == std::string_view::npos) return getter(type, path, flags);
    const engine::FieldInfo* field = GetFieldRecursive(type, path.substr(0, point), flags);
    if (!field) return nullptr;
    return GetByPathRecursive(SteppedType(*field), path.substr(point + 1), flags, getter);
}

} // namespace TypeExtensions

/// Reading, writing and calling members of an object by name. An empty value stands for null.
namespace ReflectionExtensionMethods {

inline constexpr BindingFlags DefaultFlags = TypeExtensions::DefaultFlags;

std::any GetFieldValue(Reflected object, std::string_view fieldName, BindingFlags flags = DefaultFlags);
/// Throws std::bad_any_cast for a value that is not a T; nothing for a null value.
template <class T>
std::optional<T> GetFieldValue(Reflected object, std::string_view fieldName, BindingFlags flags = DefaultFlags) {
    std::any value = GetFieldValue(object, fieldName, flags);
    if (!value.has_value()) return std::nullopt;
    return std::any_cast<T>(value);
}
bool TryGetFieldValue(Reflected object, std::string_view fieldName, std::any& result,
                      BindingFlags flags = DefaultFlags);
template <class T>
bool TryGetFieldValue(Reflected object, std::string_view fieldName, T& result, BindingFlags flags = DefaultFlags) {
    std::any value;
    if (!TryGetFieldValue(object, fieldName, value, flags)) {
        result = T{};
        return false;
    }
    result = value.has_value() ? std::any_cast<T>(value) : T{};
    return true;
}
/// Walks fields along a dotted path; null when a step is missing or holds nothing.
std::any GetFieldValueByPath(Reflected object, std::string_view fieldPathName, BindingFlags flags = DefaultFlags);
bool TryGetFieldValueByPath(Reflected object, std::string_view fieldPathName, std::any& result,
                            BindingFlags flags = DefaultFlags);
template <class T>
bool TryGetFieldValueByPath(Reflected object, std::string_view fieldPathName, T& result,
                            BindingFlags flags = DefaultFlags) {
    std::any value;
    bool found = TryGetFieldValueByPath(object, fieldPathName, value, flags);
    result = found ? std::any_cast<T>(value) : T{};
    return found;
}
/// Converts the value to the field's type (numbers, text); throws std::invalid_argument when it cannot. A missing
/// field is logged.
void SetFieldValue(Reflected object, std::string_view fieldName, const std::any& value);
std::any GetPropertyValue(Reflected object, std::string_view propertyName, BindingFlags flags = DefaultFlags);
bool TryGetPropertyValue(Reflected object, std::string_view propertyName, std::any& result,
                         BindingFlags flags = DefaultFlags);
void SetPropertyValue(Reflected object, std::string_view propertyName, const std::any& value,
                      BindingFlags flags = DefaultFlags);
/// Calls the method by name; its result, or nothing for a method without one. A missing method is logged.
std::any InvokeMethod(Reflected object, std::string_view methodName, const std::vector<std::any>& parameters);

std::vector<const engine::FieldInfo*> ListFields(Reflected object, BindingFlags flags = DefaultFlags);
std::vector<const engine::PropertyInfo*> ListProperties(Reflected object, BindingFlags flags = DefaultFlags);
std::vector<const engine::MethodInfo*> ListMethods(Reflected object, BindingFlags flags = DefaultFlags);

/// Stores value into other and returns what other held: `a = SwapWith(a, b)` exchanges them.
template <class T>
T SwapWith(T value, T& other) {
    T old = std::move(other);
    other = std::move(value);
    return old;
}

using ListAndArrayExtensions::SwapElementsAt;

} // namespace ReflectionExtensionMethods
} // namespace octolane
