/*
 * Runs the runtime side of reflection: a program-wide registry of type descriptions, lookups by
 * name, lineage and priority resolution, field copying and value conversion. Registrars fill the
 * registry during static initialisation, through Register, and content or scene code then asks it
 * by name or by object. Field and property writes pass through ConvertValue first, so that the
 * type's own FromAny or the setter receives the exact C++ type it casts to. Several answers (field
 * list, lineage, priority, copy plan, reference check) are worked out on first use and kept in
 * mutable members without a lock. They are never worked out again, so they should first be asked
 * for after all types have registered.
 */
#include "engine/core/reflection.h"

#include <algorithm>
#include <charconv>
#include <cxxabi.h>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

// The plain pointers refer to TypeInfo objects that live in the TypeSlot statics; the registry
// owns only the descriptions in unregistered.
struct Registry {
    std::vector<TypeInfo*> types;
    // The keys view each TypeInfo's own name string, so a name must not change once its type is
    // registered.
    std::unordered_map<std::string_view, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byId;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> unregistered;
};

// Types are fixed for the whole program, not for one run, so the registry is a plain static.
Registry& TheRegistry() {
    // A local static is built on first call, so registrars in any .cpp file can use it whatever
    // order their static objects are constructed in.
    static Registry registry;
    return registry;
}

// Bool is kept out because SetNumber rounds integers: 0.4 would round to 0 and become false, while
// a bool must turn true for anything but 0.
bool IsInteger(PrimitiveKind kind) {
    return kind != PrimitiveKind::None && kind != PrimitiveKind::Bool && kind != PrimitiveKind::Float &&
           kind != PrimitiveKind::Double;
}

// Going through memcpy lets the value be read from raw bytes, such as the byte vector in NumberAs,
// with no demand on alignment or aliasing.
template <class N>
N Read(const void* value) {
    N n;
    std::memcpy(&n, value, sizeof(N));
    return n;
}

template <class N>
void Write(void* value, N n) {
    std::memcpy(value, &n, sizeof(N));
}

// std::any_cast matches the exact stored type and never converts, so each numeric type needs its
// own test. Enums and text give nullopt, which ConvertValue then handles by itself.
std::optional<double> AnyToNumber(const std::any& value) {
    if (const auto* v = std::any_cast<bool>(&value)) return *v ? 1.0 : 0.0;
    if (const auto* v = std::any_cast<int>(&value)) return *v;
    if (const auto* v = std::any_cast<int64_t>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<uint32_t>(&value)) return *v;
    if (const auto* v = std::any_cast<uint64_t>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<float>(&value)) return *v;
    if (const auto* v = std::any_cast<double>(&value)) return *v;
    if (const auto* v = std::any_cast<uint8_t>(&value)) return *v;
    if (const auto* v = std::any_cast<int16_t>(&value)) return *v;
    if (const auto* v = std::any_cast<uint16_t>(&value)) return *v;
    if (const auto* v = std::any_cast<int8_t>(&value)) return *v;
    return std::nullopt;
}

// std::from_chars accepts neither leading spaces nor a plus sign, so both are stripped first: "
// +1.5 " gives 1.5. The whole text must be used up, so "12px" gives nullopt, as does empty text.
std::optional<double> TextToNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

std::string NumberToText(double number) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), number);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Writes the number into scratch memory with SetNumber and reads it back as the target's C++ type,
// so its rounding applies here too: 2.6 for an Int32 gives an any holding the int 3.
std::any NumberAs(const TypeInfo& target, double number) {
    std::vector<unsigned char> memory(target.Size());
    target.SetNumber(memory.data(), number);
    switch (target.Primitive()) {
    case PrimitiveKind::Bool: return std::any(Read<bool>(memory.data()));
    case PrimitiveKind::Int8: return std::any(Read<int8_t>(memory.data()));
    case PrimitiveKind::UInt8: return std::any(Read<uint8_t>(memory.data()));
    case PrimitiveKind::Int16: return std::any(Read<int16_t>(memory.data()));
    case PrimitiveKind::UInt16: return std::any(Read<uint16_t>(memory.data()));
    case PrimitiveKind::Int32: return std::any(Read<int32_t>(memory.data()));
    case PrimitiveKind::UInt32: return std::any(Read<uint32_t>(memory.data()));
    case PrimitiveKind::Int64: return std::any(Read<int64_t>(memory.data()));
    case PrimitiveKind::UInt64: return std::any(Read<uint64_t>(memory.data()));
    case PrimitiveKind::Float: return std::any(Read<float>(memory.data()));
    case PrimitiveKind::Double: return std::any(Read<double>(memory.data()));
    case PrimitiveKind::None: break;
    }
    return {};
}

} // namespace

namespace detail {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only the front of the name is stripped; a namespace inside template arguments stays, as in
    // std::vector<engine::X>.
    for (std::string_view prefix : {"engine::", "octolane::"})
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

} // namespace detail

// Each type has a single TypeInfo, so comparing addresses is enough. IsA comes here when either
// lineage is incomplete.
bool TypeInfo::IsAByWalk(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->Base())
        if (type == &other) return true;
    return false;
}

// A base that has not registered yet has no base of its own, and so cuts the lineage short; the engine object, the
// root of every class, has none anyway and needs no reflection block.
void TypeInfo::TraceLineage() const {
    std::vector<const TypeInfo*> classes;
    bool registeredAll = true;
    for (const TypeInfo* type = this; type; type = type->Base()) {
        classes.push_back(type);
        registeredAll = registeredAll && (type->registered || type == &TypeOf<EngineObject>());
    }
    // With the root first, a type sits at the same index in its own lineage and in that of every
    // class derived from it. For root, A, B the lineage of A has size 2, so IsA looks for A at
    // index 1 of B's list and needs no loop.
    std::reverse(classes.begin(), classes.end());
    lineage.classes = std::move(classes);
    // Marked as traced even when incomplete, so the trace is not repeated; such a type keeps
    // answering through IsAByWalk.
    lineage.traced = true;
    lineage.complete = registeredAll;
}

// The result holds pointers into the fields vectors of this type and its bases. Adding a field
// afterwards could move those vectors and would not show up in the kept list, so the reflection
// blocks must have run before the first call.
const std::vector<const FieldInfo*>& TypeInfo::Fields() const {
    if (allFields) return *allFields;
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* type = this; type; type = type->Base())
        chain.push_back(type);
    std::vector<const FieldInfo*> all;
    for (auto type = chain.rbegin(); type != chain.rend(); ++type)
        for (const FieldInfo& field : (*type)->fields)
            all.push_back(&field);
    allFields = std::move(all);
    return *allFields;
}

// Searches from this type towards the root, so a name declared again in a subclass hides the one
// in its base. Properties and methods follow the same rule.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* type = this; type; type = type->Base())
        for (const FieldInfo& field : type->fields)
            if (field.Name() == fieldName) return &field;
    return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view propertyName) const {
    for (const TypeInfo* type = this; type; type = type->Base())
        for (const PropertyInfo& property : type->properties)
            if (property.Name() == propertyName) return &property;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* type = this; type; type = type->Base())
        for (const MethodInfo& method : type->methods)
            if (method.Name() == methodName) return &method;
    return nullptr;
}

const EnumValue* TypeInfo::FindEnumValue(std::string_view valueName) const {
    for (const EnumValue& value : enumValues)
        if (value.name == valueName) return &value;
    return nullptr;
}

// When several names share one number, the first one declared is returned.
const EnumValue* TypeInfo::FindEnumValue(int64_t number) const {
    for (const EnumValue& value : enumValues)
        if (value.value == number) return &value;
    return nullptr;
}

// Enums work here as well, since their primitive is that of the underlying type. A double holds
// whole numbers exactly only up to 2^53; GetInteger reads 64-bit values without that detour.
double TypeInfo::GetNumber(const void* value) const {
    switch (primitive) {
    case PrimitiveKind::Bool: return Read<bool>(value) ? 1 : 0;
    case PrimitiveKind::Int8: return Read<int8_t>(value);
    case PrimitiveKind::UInt8: return Read<uint8_t>(value);
    case PrimitiveKind::Int16: return Read<int16_t>(value);
    case PrimitiveKind::UInt16: return Read<uint16_t>(value);
    case PrimitiveKind::Int32: return Read<int32_t>(value);
    case PrimitiveKind::UInt32: return Read<uint32_t>(value);
    case PrimitiveKind::Int64: return static_cast<double>(Read<int64_t>(value));
    case PrimitiveKind::UInt64: return static_cast<double>(Read<uint64_t>(value));
    case PrimitiveKind::Float: return Read<float>(value);
    case PrimitiveKind::Double: return Read<double>(value);
    case PrimitiveKind::None: break;
    }
    return 0;
}

void TypeInfo::SetNumber(void* value, double number) const {
    if (IsInteger(primitive)) {
        // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3. NaN and infinity have
        // no integer value and are stored as 0.
        SetInteger(value, static_cast<int64_t>(std::llround(std::isfinite(number) ? number : 0)));
        return;
    }
    switch (primitive) {
    case PrimitiveKind::Bool: Write<bool>(value, number != 0); break;
    case PrimitiveKind::Float: Write<float>(value, static_cast<float>(number)); break;
    case PrimitiveKind::Double: Write<double>(value, number); break;
    default: break;
    }
}

int64_t TypeInfo::GetInteger(const void* value) const {
    switch (primitive) {
    case PrimitiveKind::Int64: return Read<int64_t>(value);
    // Values above the int64_t range come out negative, and SetInteger's cast turns them back into
    // the same bits.
    case PrimitiveKind::UInt64: return static_cast<int64_t>(Read<uint64_t>(value));
    default: return static_cast<int64_t>(GetNumber(value));
    }
}

// Narrower types keep the low bits alone: 300 written to a UInt8 is stored as 44.
void TypeInfo::SetInteger(void* value, int64_t number) const {
    switch (primitive) {
    case PrimitiveKind::Bool: Write<bool>(value, number != 0); break;
    case PrimitiveKind::Int8: Write<int8_t>(value, static_cast<int8_t>(number)); break;
    case PrimitiveKind::UInt8: Write<uint8_t>(value, static_cast<uint8_t>(number)); break;
    case PrimitiveKind::Int16: Write<int16_t>(value, static_cast<int16_t>(number)); break;
    case PrimitiveKind::UInt16: Write<uint16_t>(value, static_cast<uint16_t>(number)); break;
    case PrimitiveKind::Int32: Write<int32_t>(value, static_cast<int32_t>(number)); break;
    case PrimitiveKind::UInt32: Write<uint32_t>(value, static_cast<uint32_t>(number)); break;
    case PrimitiveKind::Int64: Write<int64_t>(value, number); break;
    case PrimitiveKind::UInt64: Write<uint64_t>(value, static_cast<uint64_t>(number)); break;
    case PrimitiveKind::Float: Write<float>(value, static_cast<float>(number)); break;
    case PrimitiveKind::Double: Write<double>(value, static_cast<double>(number)); break;
    case PrimitiveKind::None: break;
    }
}

double TypeInfo::KeepPriority() const {
    resolvedPriority = ResolvePriority();
    return *resolvedPriority;
}

// Before markers take precedence over After markers, and both over a plain priority. Asking the
// named classes for Priority() resolves their own markers in turn, so markers must not form a
// circle. Before classes at 0 and 2 gives -0.5; After the same two gives 2.5.
double TypeInfo::ResolvePriority() const {
    // A Before or After marker places the class half a step from the lowest or highest class it names.
    if (!runsBefore.empty()) {
        double lowest = runsBefore.front()().Priority();
        for (auto other : runsBefore)
            lowest = std::min(lowest, other().Priority());
        return lowest - 0.5;
    }
    if (!runsAfter.empty()) {
        double highest = runsAfter.front()().Priority();
        for (auto other : runsAfter)
            highest = std::max(highest, other().Priority());
        return highest + 0.5;
    }
    return priority;
}

// What copying the fields of an object does, worked out once per class from a first object: runs of bytes for the
// plain values, and the type's own copy for the others. Offsets count from the object's EngineObject part, which lies
// at the same distance from each other part in every object of one class.
struct TypeInfo::CopyPlan {
    struct Bytes {
        size_t offset = 0;
        size_t size = 0;
    };
    struct Value {
        size_t offset = 0;
        const TypeInfo* type = nullptr;
    };

    // Flattens nested records into the plan, summing offsets on the way down: a record at 32 with
    // a field at 8 adds an entry at 40. A record with a base, or with no reflected fields, is
    // taken as one value. A type that is neither trivially copyable nor has a copy function adds
    // nothing.
    void Add(const TypeInfo& type, size_t offset) {
        if (type.Kind() == TypeKind::Class) return;
        // A record of reflected fields copies those fields alone, and not what else it may hold.
        if (type.Kind() == TypeKind::Struct && !type.OwnFields().empty() && !type.Base()) {
            for (const FieldInfo* field : type.Fields())
                Add(field->Type(), offset + field->offset);
            return;
        }
        if (type.triviallyCopyable)
            AddBytes(offset, type.Size());
        else if (type.copy)
            values.push_back({offset, &type});
    }

    // Joins a value to the last run when it starts where that run ends: 4 bytes at 16 and 4 at 20
    // become one run of 8 at 16. Padding breaks a run, so bytes between fields are not copied.
    void AddBytes(size_t offset, size_t size) {
        if (!bytes.empty() && bytes.back().offset + bytes.back().size == offset)
            bytes.back().size += size;
        else
            bytes.push_back({offset, size});
    }

    std::vector<Bytes> bytes;
    std::vector<Value> values;
};

const TypeInfo::CopyPlan& TypeInfo::PlanCopies(const EngineObject& sample) const {
    if (copyPlan) return *copyPlan;
    // CopyPlan is complete only in this .cpp file. A shared_ptr takes its deleter here, so code
    // that sees just the header can still destroy a TypeInfo.
    auto plan = std::make_shared<CopyPlan>();
    const auto* start = reinterpret_cast<const char*>(&sample);
    const TypeInfo* owner = nullptr;
    size_t part = 0;
    for (const FieldInfo* field : Fields()) {
        // Fields() lists the fields grouped by owner, so the cast inside PartOf is needed only
        // when the owner changes.
        if (field->owner != owner) {
            owner = field->owner;
            part =
                static_cast<size_t>(static_cast<const char*>(owner->PartOf(const_cast<EngineObject&>(sample))) - start);
        }
        plan->Add(*field->type, part + field->offset);
    }
    copyPlan = std::move(plan);
    return *copyPlan;
}

// Both objects must be of the class this TypeInfo describes, because the planned offsets are
// applied to each without a check.
void TypeInfo::CopyFieldValues(const EngineObject& source, EngineObject& destination) const {
    const CopyPlan& plan = PlanCopies(source);
    const auto* from = reinterpret_cast<const char*>(&source);
    auto* to = reinterpret_cast<char*>(&destination);
    for (const CopyPlan::Bytes& run : plan.bytes)
        std::memcpy(to + run.offset, from + run.offset, run.size);
    for (const CopyPlan::Value& value : plan.values)
        value.type->Copy(to + value.offset, from + value.offset);
}

bool TypeInfo::HoldsReferences() const {
    if (holdsReferences) return *holdsReferences;
    holdsReferences = false; // a type that holds itself through a list asks again here, and is answered for now
    bool holds = false;
    switch (kind) {
    case TypeKind::Reference: holds = true; break;
    case TypeKind::Sequence: holds = HasElementAddresses() && Element()->HoldsReferences(); break;
    case TypeKind::Struct:
    case TypeKind::Class:
        // An engine object held by value is no part of the copy.
        for (const FieldInfo* field : Fields())
            holds = holds || (field->Type().Kind() != TypeKind::Class && field->Type().HoldsReferences());
        break;
    default: break;
    }
    holdsReferences = holds;
    return holds;
}

// The object must be of the owner class or derive from it: PartOf finds the part with a
// dynamic_cast, and the offset is added to what it returns.
void* FieldInfo::Address(EngineObject& object) const { return Address(owner->PartOf(object)); }

const void* FieldInfo::Address(const EngineObject& object) const {
    return Address(owner->PartOf(const_cast<EngineObject&>(object)));
}

// Takes a pointer already at the owner's part. The result is empty for engine objects held by
// value and for types that cannot be copied.
std::any FieldInfo::Get(const void* object) const {
    if (type->Kind() == TypeKind::Class || !type->toAny) return {};
    return type->ToAny(Address(object));
}

// A failed conversion returns before anything is written, so the field keeps its old value.
bool FieldInfo::Set(void* object, const std::any& value) const {
    std::any converted = ConvertValue(value, *type);
    if (!converted.has_value() || !type->fromAny) return false;
    return type->FromAny(Address(object), converted);
}

// The setter casts the any to its exact parameter type. ConvertValue ensures a match with the
// property's type for primitives, enums and strings, but passes other kinds through as they are,
// so a caller must supply the right type there or std::any_cast throws.
bool PropertyInfo::Set(void* object, const std::any& value) const {
    if (!setter) return false;
    std::any converted = ConvertValue(value, *type);
    if (!converted.has_value()) return false;
    setter(object, converted);
    return true;
}

// Numbers and enums go through a double, which keeps whole numbers exact up to 2^53. The text
// "2.6" for an Int32 target is parsed to 2.6 and then rounded by NumberAs to 3.
std::any ConvertValue(const std::any& value, const TypeInfo& target) {
    if (!value.has_value()) return {};
    if (target.Kind() == TypeKind::Primitive || target.Kind() == TypeKind::Enum) {
        std::optional<double> number = AnyToNumber(value);
        if (!number) {
            const std::string* text = std::any_cast<std::string>(&value);
            // An any that already holds the enum is neither number nor text, so it is passed on
            // unchanged; FromAny later checks that it is the right enum.
            if (!text) return target.Kind() == TypeKind::Enum && target.fromAny ? value : std::any();
            if (target.Kind() == TypeKind::Enum) {
                // Enum text is matched against the value names alone; digits such as "2" are not
                // read as a number.
                if (const EnumValue* named = target.FindEnumValue(*text)) number = static_cast<double>(named->value);
            } else if (target.Primitive() == PrimitiveKind::Bool) {
                if (*text == "true" || *text == "True") number = 1;
                if (*text == "false" || *text == "False") number = 0;
            } else {
                number = TextToNumber(*text);
            }
            if (!number) return {};
        }
        if (target.Kind() == TypeKind::Enum) {
            // The number goes through memory of the enum's size so that ToAny can return the enum
            // type itself, not its underlying integer. A fraction is cut off here, not rounded:
            // 2.7 selects value 2.
            std::vector<unsigned char> memory(target.Size());
            target.SetInteger(memory.data(), static_cast<int64_t>(*number));
            return target.ToAny(memory.data());
        }
        return NumberAs(target, *number);
    }
    if (target.Kind() == TypeKind::String) {
        if (std::any_cast<std::string>(&value)) return value;
        if (const char* const* text = std::any_cast<const char*>(&value)) return std::any(std::string(*text));
        // Bools count as numbers, so true becomes "1" and not "true".
        if (std::optional<double> number = AnyToNumber(value)) return std::any(NumberToText(*number));
        return {};
    }
    // Structs, sequences and references have no conversion; whether the type fits is decided when
    // the value is stored.
    return value;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = TheRegistry().byName;
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

// The order is that of registration, which across .cpp files follows static initialisation and
// should not be relied on.
std::vector<const TypeInfo*> TypeRegistry::All() { return {TheRegistry().types.begin(), TheRegistry().types.end()}; }

std::vector<const TypeInfo*> TypeRegistry::SubclassesOf(const TypeInfo& type) {
    std::vector<const TypeInfo*> subclasses;
    for (const TypeInfo* candidate : TheRegistry().types)
        if (candidate != &type && candidate->IsA(type)) subclasses.push_back(candidate);
    return subclasses;
}

// The name must be set before this call, as it becomes the key. A later type with the same name
// replaces the earlier one in Find, though both stay in types.
void TypeRegistry::Register(TypeInfo& type, const std::type_info& id) {
    Registry& registry = TheRegistry();
    registry.types.push_back(&type);
    registry.byName[type.Name()] = &type;
    registry.byId[std::type_index(id)] = &type;
}

const TypeInfo& TypeRegistry::ForObject(const EngineObject& object) {
    Registry& registry = TheRegistry();
    // typeid of a reference to a polymorphic object gives its most derived class, not
    // EngineObject.
    std::type_index id(typeid(object));
    if (auto found = registry.byId.find(id); found != registry.byId.end()) return *found->second;
    // The first lookup of a class inserts an empty pointer, which is what limits the warning to
    // once per class.
    auto& fallback = registry.unregistered[id];
    if (!fallback) {
        // This description is separate from the one TypeOf returns and has no base, so IsA on it
        // is true only for itself.
        fallback = std::make_unique<TypeInfo>();
        fallback->name = detail::ReadableTypeName(typeid(object));
        fallback->kind = TypeKind::Class;
        fallback->phases = ~0u;
        if (id != std::type_index(typeid(EngineObject)))
            Log::Warning(fmt::format("The class {} has no reflection block", fallback->name));
    }
    return *fallback;
}

} // namespace engine
