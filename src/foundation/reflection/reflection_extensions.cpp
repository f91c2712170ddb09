#include "foundation/reflection/reflection_extensions.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object_path.h"

namespace octolane {

using engine::FieldInfo;
using engine::MethodInfo;
using engine::PropertyInfo;
using engine::TypeInfo;
using engine::TypeKind;

std::string Reflected::Text() const { return engineObject ? engine::ObjectPathForLog(*engineObject) : type->Name(); }

namespace TypeExtensions {

namespace {
bool SelectsInstanceMembers(BindingFlags flags) { return HasFlag(flags, BindingFlags::Instance); }
} // namespace

const FieldInfo* GetFieldRecursive(const TypeInfo& type, std::string_view name, BindingFlags flags) {
    return SelectsInstanceMembers(flags) ? type.FindField(name) : nullptr;
}

const PropertyInfo* GetPropertyRecursive(const TypeInfo& type, std::string_view name, BindingFlags flags) {
    return SelectsInstanceMembers(flags) ? type.FindProperty(name) : nullptr;
}

const MethodInfo* GetMethodRecursive(const TypeInfo& type, std::string_view name, BindingFlags flags) {
    return SelectsInstanceMembers(flags) ? type.FindMethod(name) : nullptr;
}

const TypeInfo& SteppedType(const FieldInfo& field) {
    const TypeInfo& declared = field.Type();
    const TypeInfo* target = declared.Kind() == TypeKind::Reference ? declared.Element() : nullptr;
    return target ? *target : declared;
}

const FieldInfo* GetFieldByPathRecursive(const TypeInfo& type, std::string_view path, BindingFlags flags) {
    return GetByPathRecursive<FieldInfo>(type, path, flags, &GetFieldRecursive);
}

const PropertyInfo* GetPropertyByPathRecursive(const TypeInfo& type, std::string_view path, BindingFlags flags) {
    return GetByPathRecursive<PropertyInfo>(type, path, flags, &GetPropertyRecursive);
}

const MethodInfo* GetMethodByPathRecursive(const TypeInfo& type, std::string_view path, BindingFlags flags) {
    return GetByPathRecursive<MethodInfo>(type, path, flags, &GetMethodRecursive);
}

} // namespace TypeExtensions

namespace ReflectionExtensionMethods {

namespace {

void* AddressOf(const Reflected& object, const FieldInfo& field) { return field.Address(object.PartOf(field.Owner())); }

// The class of the chain that declares the member, so that the member is reached in that class's part.
template <class Member, class Own>
std::pair<const Member*, const TypeInfo*> Declared(const TypeInfo& type, std::string_view name, Own own) {
    for (const TypeInfo* t = &type; t; t = t->Base())
        for (const Member& member : own(*t))
            if (member.Name() == name) return {&member, t};
    return {nullptr, nullptr};
}

auto OwnPropertiesOf = [](const TypeInfo& t) { return t.OwnProperties(); };
auto OwnMethodsOf = [](const TypeInfo& t) { return t.OwnMethods(); };

// The object that a field holds, to walk on into: a record in place, or the target of a reference.
std::optional<Reflected> Step(Reflected object, const FieldInfo& field) {
    void* address = AddressOf(object, field);
    const TypeInfo& type = field.Type();
    if (type.Kind() == TypeKind::Reference) {
        engine::EngineObject* target = engine::ObjectTable::Find(type.GetReference(address));
        if (!target) return std::nullopt;
        return Reflected(*target);
    }
    return Reflected(address, type);
}

std::any ValueOf(Reflected object, const FieldInfo& field) {
    const TypeInfo& type = field.Type();
    const void* address = AddressOf(object, field);
    if (type.Kind() == TypeKind::Class) return {};
    if (type.Kind() == TypeKind::Reference && !engine::ObjectTable::Find(type.GetReference(address))) return {};
    return type.ToAny(address);
}

} // namespace

std::any GetFieldValue(Reflected object, std::string_view fieldName, BindingFlags flags) {
    std::any value;
    TryGetFieldValue(object, fieldName, value, flags);
    return value;
}

bool TryGetFieldValue(Reflected object, std::string_view fieldName, std::any& result, BindingFlags flags) {
    const FieldInfo* field = TypeExtensions::GetFieldRecursive(*object.type, fieldName, flags);
    result = field ? ValueOf(object, *field) : std::any();
    return field != nullptr;
}

std::any GetFieldValueByPath(Reflected object, std::string_view path, BindingFlags flags) {
    for (size_t point = path.find('.'); point != std::string_view::npos; point = path.find('.')) {
        const FieldInfo* field = TypeExtensions::GetFieldRecursive(*object.type, path.substr(0, point), DefaultFlags);
        if (!field) return {};
        std::optional<Reflected> next = Step(object, *field);
        if (!next) return {};
        object = *next;
        path = path.substr(point + 1);
    }
    return GetFieldValue(object, path, flags);
}

bool TryGetFieldValueByPath(Reflected object, std::string_view path, std::any& result, BindingFlags flags) {
    result.reset();
    for (size_t point = path.find('.'); point != std::string_view::npos; point = path.find('.')) {
        const FieldInfo* field = TypeExtensions::GetFieldRecursive(*object.type, path.substr(0, point), flags);
        if (!field) return false;
        std::optional<Reflected> next = Step(object, *field);
        if (!next) return false;
        object = *next;
        path = path.substr(point + 1);
    }
    return TryGetFieldValue(object, path, result, flags);
}

void SetFieldValue(Reflected object, std::string_view fieldName, const std::any& value) {
    const FieldInfo* field = TypeExtensions::GetFieldRecursive(*object.type, fieldName, DefaultFlags);
    if (!field) {
        engine::Log::Error("Field " + std::string(fieldName) + " was not found on object " + object.Text());
        return;
    }
    const TypeInfo& type = field->Type();
    void* address = AddressOf(object, *field);
    if (!value.has_value() && type.Kind() == TypeKind::Reference) {
        type.SetReference(address, nullptr);
        return;
    }
    std::any converted = engine::ConvertValue(value, type);
    if (!converted.has_value() || !type.FromAny(address, converted))
        throw std::invalid_argument("the value cannot be converted to the type of field " + std::string(fieldName));
}

std::any GetPropertyValue(Reflected object, std::string_view propertyName, BindingFlags flags) {
    std::any value;
    if (!TryGetPropertyValue(object, propertyName, value, flags))
        engine::Log::Error("Property " + std::string(propertyName) + " was not found on object " + object.Text());
    return value;
}

bool TryGetPropertyValue(Reflected object, std::string_view propertyName, std::any& result, BindingFlags flags) {
    auto [property, owner] = HasFlag(flags, BindingFlags::Instance)
                                 ? Declared<PropertyInfo>(*object.type, propertyName, OwnPropertiesOf)
                                 : std::pair<const PropertyInfo*, const TypeInfo*>{};
    result = property ? property->Get(object.PartOf(*owner)) : std::any();
    return property != nullptr;
}

void SetPropertyValue(Reflected object, std::string_view propertyName, const std::any& value, BindingFlags flags) {
    auto [property, owner] = HasFlag(flags, BindingFlags::Instance)
                                 ? Declared<PropertyInfo>(*object.type, propertyName, OwnPropertiesOf)
                                 : std::pair<const PropertyInfo*, const TypeInfo*>{};
    if (!property) {
        engine::Log::Error("Property " + std::string(propertyName) + " was not found on object " + object.Text());
        return;
    }
    if (!property->Set(object.PartOf(*owner), value))
        throw std::invalid_argument("the value cannot be converted to the type of property " +
                                    std::string(propertyName));
}

std::any InvokeMethod(Reflected object, std::string_view methodName, const std::vector<std::any>& parameters) {
    auto [method, owner] = Declared<MethodInfo>(*object.type, methodName, OwnMethodsOf);
    if (!method) {
        engine::Log::Error("Method " + std::string(methodName) + " was not found on object " + object.Text());
        return {};
    }
    return method->Invoke(object.PartOf(*owner), parameters);
}

namespace {

template <class Member, class Own>
std::vector<const Member*> ListMembers(const TypeInfo& type, BindingFlags flags, Own own) {
    std::vector<const Member*> members;
    if (!HasFlag(flags, BindingFlags::Instance)) return members;
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->Base())
        chain.push_back(t);
    for (auto t = chain.rbegin(); t != chain.rend(); ++t)
        for (const Member& member : own(**t))
            members.push_back(&member);
    return members;
}

} // namespace

std::vector<const FieldInfo*> ListFields(Reflected object, BindingFlags flags) {
    return ListMembers<FieldInfo>(*object.type, flags, [](const TypeInfo& t) { return t.OwnFields(); });
}

std::vector<const PropertyInfo*> ListProperties(Reflected object, BindingFlags flags) {
    return ListMembers<PropertyInfo>(*object.type, flags, [](const TypeInfo& t) { return t.OwnProperties(); });
}

std::vector<const MethodInfo*> ListMethods(Reflected object, BindingFlags flags) {
    return ListMembers<MethodInfo>(*object.type, flags, [](const TypeInfo& t) { return t.OwnMethods(); });
}

} // namespace ReflectionExtensionMethods
} // namespace octolane
