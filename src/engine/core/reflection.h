#pragma once

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/engine_object.h"
#include "engine/core/macro_for_each.h"
#include "engine/core/ref.h"

namespace engine {

class TypeInfo;
template <class T>
const TypeInfo& TypeOf();

enum class TypeKind {
    Primitive, ///< bool and numbers
    String,
    Enum,
    Struct,    ///< a plain record of reflected fields
    Class,     ///< an engine object class
    Sequence,  ///< std::vector of a reflected type
    Reference, ///< Ref<T>
    Opaque,    ///< a type that is known by name only
};

enum class PrimitiveKind { None, Bool, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double };

/// One reflected field: a name, a type, and where it lives in its object.
class FieldInfo {
public:
    std::string_view Name() const { return name; }
    const TypeInfo& Type() const { return *type; }
    const TypeInfo& Owner() const { return *owner; }

    /// The field in a value of its owner type (a struct, or an object already cast to the owner class).
    void* Address(void* object) const { return static_cast<char*>(object) + offset; }
    const void* Address(const void* object) const { return static_cast<const char*>(object) + offset; }
    /// The field in an engine object of the owner class or a subclass, wherever the owner's part of it lies.
    void* Address(EngineObject& object) const;
    const void* Address(const EngineObject& object) const;

    std::any Get(const void* object) const;
    /// Converts the value to the field's type where it can (numbers between numeric types, text and numbers); false
    /// when it cannot.
    bool Set(void* object, const std::any& value) const;

private:
    friend class TypeInfo;
    template <class T>
    friend class TypeBuilder;

    std::string name;
    const TypeInfo* type = nullptr;
    const TypeInfo* owner = nullptr;
    size_t offset = 0;
};

/// A reflected property: a getter and an optional setter, read and written as values.
class PropertyInfo {
public:
    std::string_view Name() const { return name; }
    const TypeInfo& Type() const { return *type; }
    bool CanWrite() const { return setter != nullptr; }
    std::any Get(const void* object) const { return getter(object); }
    bool Set(void* object, const std::any& value) const;

private:
    template <class T>
    friend class TypeBuilder;

    std::string name;
    const TypeInfo* type = nullptr;
    std::function<std::any(const void*)> getter;
    std::function<void(void*, const std::any&)> setter;
};

/// A reflected method, called by name with values for its parameters.
class MethodInfo {
public:
    std::string_view Name() const { return name; }
    std::span<const TypeInfo* const> Parameters() const { return parameters; }
    const TypeInfo* ReturnType() const { return returnType; }

    /// Calls the method; throws std::invalid_argument when the arguments do not fit its parameters.
    std::any Invoke(void* object, std::span<const std::any> arguments) const { return invoke(object, arguments); }

private:
    template <class T>
    friend class TypeBuilder;

    std::string name;
    std::vector<const TypeInfo*> parameters;
    const TypeInfo* returnType = nullptr; ///< nullptr for void
    std::function<std::any(void*, std::span<const std::any>)> invoke;
};

struct EnumValue {
    std::string name;
    int64_t value = 0;
};

/// What the engine knows of a type at run time: its name and kind, base, fields, and the operations that content
/// loading, copying and access by name need.
class TypeInfo {
public:
    const std::string& Name() const { return name; }
    TypeKind Kind() const { return kind; }
    PrimitiveKind Primitive() const { return primitive; }
    size_t Size() const { return size; }

    const TypeInfo* Base() const { return base ? &base() : nullptr; }
    /// Whether this type is the other or derives from it through the bases that the reflection blocks name: a few
    /// loads, since component lookups in play ask it.
    bool IsA(const TypeInfo& other) const {
        if (this == &other) return true;
        const Lineage& mine = GetLineage();
        const Lineage& theirs = other.GetLineage();
        if (!mine.complete || !theirs.complete) return IsAByWalk(other);
        const size_t depth = theirs.classes.size() - 1;
        return depth < mine.classes.size() && mine.classes[depth] == &other;
    }
    template <class T>
    bool IsA() const {
        return IsA(TypeOf<T>());
    }

    /// Fields declared on this type alone, in declaration order.
    std::span<const FieldInfo> OwnFields() const { return fields; }
    /// Fields of the base classes first, then this type's, each in declaration order; gathered once.
    const std::vector<const FieldInfo*>& Fields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const PropertyInfo* FindProperty(std::string_view propertyName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    std::span<const PropertyInfo> OwnProperties() const { return properties; }
    std::span<const MethodInfo> OwnMethods() const { return methods; }

    std::span<const EnumValue> EnumValues() const { return enumValues; }
    const EnumValue* FindEnumValue(std::string_view valueName) const;
    const EnumValue* FindEnumValue(int64_t value) const;

    /// Element type of a sequence, target type of a reference.
    const TypeInfo* Element() const { return element ? &element() : nullptr; }

    /// Structs written as a flow list of their fields in content (`[1, 2, 3]` for a vector).
    bool IsInline() const { return isInline; }
    bool IsAbstract() const { return !create; }
    bool IsRegistered() const { return registered; }

    /// A new engine object of this class; nullptr for abstract classes and for other kinds.
    std::unique_ptr<EngineObject> Create() const { return create ? create() : nullptr; }

    // Value operations on an instance's memory, for every kind but Class.
    void Copy(void* destination, const void* source) const { copy(destination, source); }
    std::any ToAny(const void* value) const { return toAny(value); }
    bool FromAny(void* value, const std::any& any) const { return fromAny(value, any); }

    // Primitives and enums as numbers.
    double GetNumber(const void* value) const;
    void SetNumber(void* value, double number) const;
    int64_t GetInteger(const void* value) const;
    void SetInteger(void* value, int64_t number) const;

    // Sequences.
    size_t SequenceSize(const void* sequence) const { return sequenceSize(sequence); }
    void SequenceResize(void* sequence, size_t count) const { sequenceResize(sequence, count); }
    /// The address of an element; nullptr for lists of bools, whose elements have none.
    void* SequenceAt(void* sequence, size_t index) const { return sequenceAt ? sequenceAt(sequence, index) : nullptr; }
    const void* SequenceAt(const void* sequence, size_t index) const {
        return SequenceAt(const_cast<void*>(sequence), index);
    }
    bool HasElementAddresses() const { return sequenceAt != nullptr; }

    // References.
    ObjectHandle GetReference(const void* reference) const { return getReference(reference); }
    /// Sets the reference to the object when it is of the target type; false (and the reference empty) otherwise.
    bool SetReference(void* reference, EngineObject* object) const { return setReference(reference, object); }
    /// Whether the object can be held by a reference of this type.
    bool Accepts(const EngineObject& object) const { return accepts(object); }

    /// The first marker of class A on this class, or, when inherited is asked, on the nearest base that has one.
    template <class A>
    const A* GetAttribute(bool inherited = true) const {
        for (const TypeInfo* type = this; type; type = inherited ? type->Base() : nullptr)
            for (const std::any& attribute : type->attributes)
                if (const A* found = std::any_cast<A>(&attribute)) return found;
        return nullptr;
    }
    template <class A>
    bool HasAttribute(bool inherited = true) const {
        return GetAttribute<A>(inherited) != nullptr;
    }

    /// Copies the reflected fields of one object of this class, those of its bases included, onto another of the
    /// same class. Fields that are engine objects themselves are left alone. Values that are plain bytes go as such,
    /// in runs that are worked out once per class.
    void CopyFieldValues(const EngineObject& source, EngineObject& destination) const;
    /// Whether a value of this type can hold a reference to an engine object, directly or in a list or record.
    bool HoldsReferences() const;

    // Engine object classes: the order of their callbacks.
    uint32_t Phases() const { return phases; }
    /// Lower runs first in every phase; classes with no marker have 0.
    double Priority() const { return resolvedPriority ? *resolvedPriority : KeepPriority(); }

private:
    template <class T>
    friend class TypeBuilder;
    template <class T>
    friend struct TypeSlot;
    template <class T, class Base>
    friend struct TypeRegistrar;
    friend class TypeRegistry;
    friend std::any ConvertValue(const std::any& value, const TypeInfo& target);
    friend class FieldInfo;

    double ResolvePriority() const;
    double KeepPriority() const;

    /// The type's bases from the root down, itself last, traced once. It is complete when all of them but the root
    /// are registered; one traced while the program's classes still register may not be, and its type is then asked
    /// by walking its bases, which is slower but right.
    struct Lineage {
        std::vector<const TypeInfo*> classes;
        bool traced = false;
        bool complete = false;
    };
    const Lineage& GetLineage() const {
        if (!lineage.traced && registered) TraceLineage();
        return lineage;
    }
    void TraceLineage() const;
    bool IsAByWalk(const TypeInfo& other) const;

    struct CopyPlan;
    const CopyPlan& PlanCopies(const EngineObject& sample) const;

public:
    /// The part of the object that belongs to this class: where its fields' offsets count from.
    void* PartOf(EngineObject& object) const { return partOf ? partOf(object) : &object; }

private:
    std::string name;
    TypeKind kind = TypeKind::Opaque;
    PrimitiveKind primitive = PrimitiveKind::None;
    size_t size = 0;
    const TypeInfo& (*base)() = nullptr;
    const TypeInfo& (*element)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<MethodInfo> methods;
    std::vector<EnumValue> enumValues;
    std::vector<std::any> attributes;
    bool isInline = false;
    bool registered = false;
    uint32_t phases = 0;
    double priority = 0;
    std::vector<const TypeInfo& (*)()> runsBefore;
    std::vector<const TypeInfo& (*)()> runsAfter;
    mutable std::optional<std::vector<const FieldInfo*>> allFields;
    mutable std::optional<double> resolvedPriority;
    mutable std::optional<bool> holdsReferences;
    mutable Lineage lineage;
    mutable std::shared_ptr<const CopyPlan> copyPlan;
    bool triviallyCopyable = false;

    std::unique_ptr<EngineObject> (*create)() = nullptr;
    void (*copy)(void*, const void*) = nullptr;
    std::any (*toAny)(const void*) = nullptr;
    bool (*fromAny)(void*, const std::any&) = nullptr;
    size_t (*sequenceSize)(const void*) = nullptr;
    void (*sequenceResize)(void*, size_t) = nullptr;
    void* (*sequenceAt)(void*, size_t) = nullptr;
    ObjectHandle (*getReference)(const void*) = nullptr;
    bool (*setReference)(void*, EngineObject*) = nullptr;
    bool (*accepts)(const EngineObject&) = nullptr;
    void* (*partOf)(EngineObject&) = nullptr;
};

/// Reflected classes, structs and enumerations by name, for content files.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
    /// Every registered class that derives from the given one, in registration order; the class itself excluded.
    static std::vector<const TypeInfo*> SubclassesOf(const TypeInfo& type);
    static void Register(TypeInfo& type, const std::type_info& id);
    /// The registered class of an object; an unregistered class is logged once and treated as one with no fields
    /// that takes part in every phase.
    static const TypeInfo& ForObject(const EngineObject& object);
};

/// Converts a value between the numeric types, text and numbers; empty when it cannot.
std::any ConvertValue(const std::any& value, const TypeInfo& target);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
constexpr PrimitiveKind PrimitiveKindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return PrimitiveKind::Bool;
    else if constexpr (std::is_same_v<T, int8_t>)
        return PrimitiveKind::Int8;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return PrimitiveKind::UInt8;
    else if constexpr (std::is_same_v<T, int16_t>)
        return PrimitiveKind::Int16;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return PrimitiveKind::UInt16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return PrimitiveKind::Int32;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return PrimitiveKind::UInt32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return PrimitiveKind::Int64;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return PrimitiveKind::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return PrimitiveKind::Float;
    else if constexpr (std::is_same_v<T, double>)
        return PrimitiveKind::Double;
    else
        return PrimitiveKind::None;
}

std::string ReadableTypeName(const std::type_info& type);

template <class M>
struct MemberTraits;
template <class C, class F>
struct MemberTraits<F C::*> {
    using Value = F;
};

template <class M>
struct MethodTraits;
template <class C, class R, class... P>
struct MethodTraitsBase {
    using Result = R;
    static constexpr size_t Arity = sizeof...(P);
    template <size_t I>
    using Parameter = std::tuple_element_t<I, std::tuple<P...>>;
    static std::vector<const TypeInfo*> ParameterTypes() { return {&TypeOf<std::remove_cvref_t<P>>()...}; }

    template <class Object, class M>
    static std::any Call(Object* object, M method, std::span<const std::any> arguments) {
        return CallWith(object, method, arguments, std::index_sequence_for<P...>{});
    }

    template <class Object, class M, size_t... I>
    static std::any CallWith(Object* object, M method, std::span<const std::any> arguments, std::index_sequence<I...>) {
        [[maybe_unused]] std::any converted[sizeof...(P) + 1] = {Convert<P>(arguments[I])...};
        if constexpr (std::is_void_v<R>) {
            (object->*method)(std::any_cast<std::remove_cvref_t<P>>(converted[I])...);
            return {};
        } else {
            return std::any((object->*method)(std::any_cast<std::remove_cvref_t<P>>(converted[I])...));
        }
    }

    template <class Q>
    static std::any Convert(const std::any& argument) {
        std::any converted = ConvertValue(argument, TypeOf<std::remove_cvref_t<Q>>());
        if (!converted.has_value()) throw std::invalid_argument("argument does not fit the parameter");
        return converted;
    }
};
template <class C, class R, class... P>
struct MethodTraits<R (C::*)(P...)> : MethodTraitsBase<C, R, P...> {};
template <class C, class R, class... P>
struct MethodTraits<R (C::*)(P...) const> : MethodTraitsBase<C, R, P...> {};

} // namespace detail

/// Holds the one TypeInfo of T, filled from what the compiler knows and then from T's reflection block.
template <class T>
struct TypeSlot {
    static TypeInfo& Info() {
        static TypeInfo info = Build();
        return info;
    }

    static TypeInfo Build();
};

template <class T>
const TypeInfo& TypeOf() {
    return TypeSlot<std::remove_cv_t<T>>::Info();
}

/// Describes T in its reflection block: `type.Fields(...)`, priorities, properties and methods.
template <class T>
class TypeBuilder {
public:
    using Self = T;

    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    template <class M>
    TypeBuilder& Field(std::string_view name, M member) {
        using F = typename detail::MemberTraits<M>::Value;
        FieldInfo field;
        field.name = name;
        field.type = &TypeOf<F>();
        field.owner = &info;
        // With the compilers' common ABI a pointer to a data member is its offset; classes with virtual bases are not
        // reflected.
        static_assert(sizeof(member) == sizeof(ptrdiff_t));
        ptrdiff_t offset;
        std::memcpy(&offset, &member, sizeof(offset));
        field.offset = static_cast<size_t>(offset);
        info.fields.push_back(std::move(field));
        return *this;
    }

    template <class Getter>
    TypeBuilder& Property(std::string_view name, Getter getter) {
        using G = std::remove_cvref_t<typename detail::MethodTraits<Getter>::Result>;
        PropertyInfo property;
        property.name = name;
        property.type = &TypeOf<G>();
        property.getter = [getter](const void* object) {
            return std::any(G((static_cast<const T*>(object)->*getter)()));
        };
        info.properties.push_back(std::move(property));
        return *this;
    }

    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter) {
        Property(name, getter);
        using Value = std::remove_cvref_t<typename detail::MethodTraits<Setter>::template Parameter<0>>;
        info.properties.back().setter = [setter](void* object, const std::any& value) {
            (static_cast<T*>(object)->*setter)(std::any_cast<const Value&>(value));
        };
        return *this;
    }

    template <class M>
    TypeBuilder& Method(std::string_view name, M method) {
        using Traits = detail::MethodTraits<M>;
        MethodInfo described;
        described.name = name;
        described.parameters = Traits::ParameterTypes();
        if constexpr (!std::is_void_v<typename Traits::Result>)
            described.returnType = &TypeOf<std::remove_cvref_t<typename Traits::Result>>();
        described.invoke = [method](void* object, std::span<const std::any> arguments) -> std::any {
            if (arguments.size() != Traits::Arity) throw std::invalid_argument("wrong number of arguments");
            return Traits::Call(static_cast<T*>(object), method, arguments);
        };
        info.methods.push_back(std::move(described));
        return *this;
    }

    /// Runs before (lower number) or after the classes of other classes in every phase.
    TypeBuilder& Priority(double value) {
        info.priority = value;
        return *this;
    }
    template <class Other>
    TypeBuilder& Before() {
        info.runsBefore.push_back(&TypeOf<Other>);
        return *this;
    }
    template <class Other>
    TypeBuilder& After() {
        info.runsAfter.push_back(&TypeOf<Other>);
        return *this;
    }

    /// Attaches a marker to the class: `type.Attribute(SelectionBase{})`; the class's readers find it by its type.
    template <class A>
    TypeBuilder& Attribute(A marker) {
        info.attributes.emplace_back(std::move(marker));
        return *this;
    }

    /// Written in content as a flow list of its fields: `[x, y, z]`.
    TypeBuilder& Inline() {
        info.isInline = true;
        return *this;
    }

    TypeBuilder& EnumValue(std::string_view name, T value) {
        info.enumValues.push_back({std::string(name), static_cast<int64_t>(value)});
        return *this;
    }

private:
    TypeInfo& info;
};

/// Callback phases that a class overrides; the scene defines them for components.
template <class T>
uint32_t PhasesOf() {
    if constexpr (requires { T::template OverriddenPhases<T>(); })
        return T::template OverriddenPhases<T>();
    else
        return 0;
}

template <class T>
TypeInfo TypeSlot<T>::Build() {
    TypeInfo info;
    info.name = detail::ReadableTypeName(typeid(T));
    info.size = sizeof(T); // NOLINT(bugprone-sizeof-expression): a reflected pointer type is as big as a pointer
    if constexpr (std::is_base_of_v<EngineObject, T>) {
        info.kind = TypeKind::Class;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [] { return std::unique_ptr<EngineObject>(std::make_unique<T>()); };
        info.accepts = [](const EngineObject& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        info.partOf = [](EngineObject& object) -> void* { return static_cast<void*>(dynamic_cast<T*>(&object)); };
    } else {
        if constexpr (std::is_arithmetic_v<T>) {
            info.kind = TypeKind::Primitive;
            info.primitive = detail::PrimitiveKindOf<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            info.kind = TypeKind::String;
        } else if constexpr (std::is_enum_v<T>) {
            info.kind = TypeKind::Enum;
            info.primitive = detail::PrimitiveKindOf<std::underlying_type_t<T>>();
        } else if constexpr (detail::IsVector<T>::value) {
            using E = typename detail::IsVector<T>::Element;
            info.kind = TypeKind::Sequence;
            info.element = &TypeOf<E>;
            info.sequenceSize = [](const void* s) { return static_cast<const T*>(s)->size(); };
            info.sequenceResize = [](void* s, size_t n) { static_cast<T*>(s)->resize(n); };
            if constexpr (!std::is_same_v<E, bool>)
                info.sequenceAt = [](void* s, size_t i) -> void* { return &(*static_cast<T*>(s))[i]; };
        } else if constexpr (detail::IsRef<T>::value) {
            using Target = typename detail::IsRef<T>::Target;
            info.kind = TypeKind::Reference;
            info.element = &TypeOf<Target>;
            info.getReference = [](const void* r) { return static_cast<const T*>(r)->Handle(); };
            info.setReference = [](void* r, EngineObject* object) {
                *static_cast<T*>(r) = T::FromObject(object);
                return object == nullptr || static_cast<bool>(*static_cast<T*>(r));
            };
            info.accepts = [](const EngineObject& object) { return dynamic_cast<const Target*>(&object) != nullptr; };
        } else if constexpr (std::is_class_v<T>) {
            info.kind = TypeKind::Struct;
        }
        info.triviallyCopyable = std::is_trivially_copyable_v<T>;
        if constexpr (std::is_copy_assignable_v<T> && !std::is_abstract_v<T>) {
            info.copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
            info.toAny = [](const void* v) { return std::any(*static_cast<const T*>(v)); };
            info.fromAny = [](void* v, const std::any& a) {
                if (const T* typed = std::any_cast<T>(&a)) {
                    *static_cast<T*>(v) = *typed;
                    return true;
                }
                return false;
            };
        }
    }
    return info;
}

/// Registers T with its base and reflection block at start-up; made by the REFLECT macros.
template <class T, class Base>
struct TypeRegistrar {
    TypeRegistrar(const char* name, void (*describe)(TypeBuilder<T>&)) {
        TypeInfo& info = TypeSlot<T>::Info();
        info.name = name;
        info.registered = true;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>, "REFLECT names a base that the class does not derive from");
            info.base = &TypeOf<Base>;
        }
        if constexpr (std::is_base_of_v<EngineObject, T>) info.phases = PhasesOf<T>();
        TypeBuilder<T> builder(info);
        describe(builder);
        TypeRegistry::Register(info, typeid(T));
    }
};

} // namespace engine

#define OCTOLANE_REFLECT_FIELD(field) type.Field(#field, &Self_::field);

/// In a reflection block: the fields that content sets, copies copy and access by name finds, in order.
#define FIELDS(...)                                                                                                    \
    using Self_ = typename std::remove_reference_t<decltype(type)>::Self;                                              \
    OCTOLANE_FOR_EACH(OCTOLANE_REFLECT_FIELD, __VA_ARGS__)

#define OCTOLANE_REFLECT_METHOD(method) type.Method(#method, &std::remove_reference_t<decltype(type)>::Self::method);
/// In a reflection block: methods that content, clips and scene events may call by name.
#define METHODS(...) OCTOLANE_FOR_EACH(OCTOLANE_REFLECT_METHOD, __VA_ARGS__)

/// Reflects a class or struct: `REFLECT(VNK_NitroBall, Component) { FIELDS(isBigBall, value, mesh); }`. At namespace
/// scope of a .cpp file, in the class's namespace. A class whose reflected fields are private adds REFLECT_FRIEND.
#define REFLECT(Class, Base)                                                                                           \
    void OctolaneDescribe_##Class(::engine::TypeBuilder<Class>& type);                                                 \
    static const ::engine::TypeRegistrar<Class, Base> octolaneRegistrar_##Class{#Class, &OctolaneDescribe_##Class};    \
    void OctolaneDescribe_##Class([[maybe_unused]] ::engine::TypeBuilder<Class>& type)

/// A struct with no base: `REFLECT_STRUCT(TweenRecord) { FIELDS(delay, duration); }`.
#define REFLECT_STRUCT(Class) REFLECT(Class, void)

/// Inside a class: lets its reflection block see private fields.
#define REFLECT_FRIEND(Class) friend void OctolaneDescribe_##Class(::engine::TypeBuilder<Class>& type)

#define OCTOLANE_REFLECT_ENUM_VALUE(value) type.EnumValue(#value, Self_::value);
/// Reflects an enumeration with its values: `REFLECT_ENUM(GameState, None, Initializing, Playing)`.
#define REFLECT_ENUM(Enum, ...)                                                                                        \
    REFLECT_STRUCT(Enum) {                                                                                             \
        using Self_ = Enum;                                                                                            \
        OCTOLANE_FOR_EACH(OCTOLANE_REFLECT_ENUM_VALUE, __VA_ARGS__)                                                    \
    }
