/*
 * Turns parsed YAML nodes into values in memory, guided by reflected type information. Read
 * dispatches on the kind of type, and structs and lists call back into it for their parts, so the
 * recursion follows the data. References are not followed while reading: they are set to null and
 * queued, to be resolved once the values are in place. Bad input is reported with its line, and
 * reading goes on with the next sibling.
 */
#include "engine/content/value_reader.h"

#include <charconv>
#include <cmath>

#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/integer_range.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {

constexpr int HexDigitsRgb = 6;
constexpr int HexDigitsRgba = 8;
constexpr float ByteScale = 255.0f;

// std::from_chars takes no leading plus, so one is dropped first. The whole text must be used up:
// 12abc stops at the a and fails, as does empty text.
template <class N>
bool Parse(std::string_view text, N& number) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != HexDigitsRgb && text.size() != HexDigitsRgba) return std::nullopt;
    uint32_t bits = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Six digits get an opaque alpha, so both forms share one layout with red in the top byte:
    // #ff8000 becomes 0xff8000ff, which splits into about 1, 0.502, 0 and 1.
    if (text.size() == HexDigitsRgb) bits = (bits << 8) | 0xff;
    auto channel = [&](int shift) { return static_cast<float>((bits >> shift) & 0xff) / ByteScale; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

} // namespace

// Describes the parent chain first, then adds its own step, so field `delay` in element 2 of
// `waves` gives waves[2].delay. An index wins over a name and takes no dot.
std::string ValuePlace::Describe() const {
    std::string text = parent ? parent->Describe() : std::string();
    if (index >= 0) return text + "[" + std::to_string(index) + "]";
    if (!text.empty() && !name.empty()) text += ".";
    return text + std::string(name);
}

void ValueReader::Error(int line, std::string_view what) const { Content::ReportError(file, line, what); }

// The result is false in every case, so a reader can report and give up in one return statement.
bool ValueReader::Fail(const YamlNode& node, const ValuePlace& place, std::string_view what) const {
    std::string where = place.Describe();
    Error(node.line, where.empty() ? std::string(what) : where + ": " + std::string(what));
    return false;
}

// `value` must point at a live object of exactly `type`, since the casts here and in the readers
// check nothing. Class and Opaque leave the switch for the error at the end.
bool ValueReader::Read(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place) {
    switch (type.Kind()) {
    case TypeKind::Primitive: return ReadPrimitive(node, type, value, place);
    case TypeKind::String:
        if (!node.IsScalar()) return Fail(node, place, "expected text, found " + node.Describe());
        *static_cast<std::string*>(value) = node.IsNull() ? std::string() : node.text;
        return true;
    case TypeKind::Enum: return ReadEnum(node, type, value, place);
    case TypeKind::Struct: return ReadStruct(node, type, value, place);
    case TypeKind::Sequence: return ReadSequence(node, type, value, place);
    case TypeKind::Reference: return ReadReference(node, type, value, place);
    case TypeKind::Class:
    case TypeKind::Opaque: break;
    }
    return Fail(node, place, "a " + type.Name() + " cannot be written in content");
}

bool ValueReader::ReadPrimitive(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place) {
    if (!node.IsScalar()) return Fail(node, place, "expected a single value, found " + node.Describe());
    const std::string& text = node.text;
    PrimitiveKind kind = type.Primitive();
    if (kind == PrimitiveKind::Bool) {
        if (text != "true" && text != "false" && text != "True" && text != "False")
            return Fail(node, place, "expected true or false, found " + node.Describe());
        type.SetInteger(value, text[0] == 't' || text[0] == 'T');
        return true;
    }
    if (kind == PrimitiveKind::Float || kind == PrimitiveKind::Double) {
        double number = 0;
        if (!node.ReadNumber(number)) return Fail(node, place, "expected a number, found " + node.Describe());
        type.SetNumber(value, number);
        return true;
    }
    // Integers are read exactly, so that 64-bit values survive.
    if (kind == PrimitiveKind::UInt64) {
        // Unsigned 64-bit numbers take their own path because the upper half of their range does
        // not fit the int64_t used below. A minus sign fails the parse.
        uint64_t number = 0;
        if (!Parse(text, number)) return Fail(node, place, "expected a whole number, found " + node.Describe());
        std::memcpy(value, &number, sizeof(number));
        return true;
    }
    int64_t number = 0;
    if (!Parse(text, number)) {
        double real = 0;
        // Whole numbers written as reals are accepted: 1e3 fails the integer parse at the e, then
        // reads as 1000, while 2.5 is refused. Up to 2^53 a double holds every whole number
        // exactly; the bound also turns away infinity and keeps the cast below within int64_t.
        if (!Parse(text, real) || std::trunc(real) != real || std::abs(real) > 0x1p53)
            return Fail(node, place, "expected a whole number, found " + node.Describe());
        number = static_cast<int64_t>(real);
    }
    // Checked before the store, so a number too large for the field is reported and the old value
    // stays.
    if (!IntegerFits(kind, number)) return Fail(node, place, "the number " + text + " is out of range");
    type.SetInteger(value, number);
    return true;
}

bool ValueReader::ReadEnum(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place) {
    if (!node.IsScalar()) return Fail(node, place, "expected a value of " + type.Name() + ", found " + node.Describe());
    if (const EnumValue* named = type.FindEnumValue(node.text)) {
        type.SetInteger(value, named->value);
        return true;
    }
    std::string known;
    for (const EnumValue& enumerator : type.EnumValues())
        known += (known.empty() ? "" : ", ") + enumerator.name;
    return Fail(node, place, "unknown enumerator " + node.Describe() + " of " + type.Name() + " (" + known + ")");
}

bool ValueReader::ReadStruct(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place) {
    // Must come before the general list case, which would match the three numbers to the
    // quaternion's own fields. They are read as Euler degrees into a local, so the quaternion is
    // untouched if one fails.
    if (&type == &TypeOf<Quaternion>() && node.IsSequence() && node.items.size() == 3) {
        Vector3 degrees;
        if (!ReadInline(node, TypeOf<Vector3>(), &degrees, place)) return false;
        *static_cast<Quaternion*>(value) = Quaternion::Euler(degrees);
        return true;
    }
    bool isColour = &type == &TypeOf<Color>() || &type == &TypeOf<Color32>();
    if (isColour && node.IsScalar() && node.text.starts_with('#')) {
        std::optional<Color> color = ParseHexColor(node.text);
        if (!color) return Fail(node, place, "expected a colour as #rrggbb or #rrggbbaa, found " + node.Describe());
        if (&type == &TypeOf<Color>())
            *static_cast<Color*>(value) = *color;
        else
            *static_cast<Color32*>(value) = Color32(*color);
        return true;
    }
    if (node.IsSequence() && type.IsInline()) return ReadInline(node, type, value, place);
    if (node.IsMap()) {
        // ReadFields reports its own errors and returns nothing, so a map counts as read even when
        // a field in it failed.
        ReadFields(node, type, value, place);
        return true;
    }
    return Fail(node, place,
                std::string(type.IsInline() ? "expected a list or a map" : "expected a map") + " for " + type.Name() +
                    ", found " + node.Describe());
}

// Matches items to fields by position. A shorter list leaves the remaining fields as they were:
// [1, 2] for a Vector3 sets two and keeps the third. A longer one is refused before anything is
// written.
bool ValueReader::ReadInline(const YamlNode& list, const TypeInfo& type, void* value, const ValuePlace& place) {
    const std::vector<const FieldInfo*>& fields = type.Fields();
    if (list.items.size() > fields.size())
        return Fail(list, place,
                    fmt::format("{} takes at most {} values, found {}", type.Name(), fields.size(), list.items.size()));
    bool ok = true;
    for (size_t i = 0; i < list.items.size(); ++i) {
        ValuePlace inner{&place, fields[i]->Name()};
        // Read stands left of the && so that it runs even after a failure, and each bad item gets
        // its own error.
        ok = Read(list.items[i], fields[i]->Type(), fields[i]->Address(value), inner) && ok;
    }
    return ok;
}

void ValueReader::ReadFields(const YamlNode& map, const TypeInfo& type, void* object, const ValuePlace& place,
                             std::span<const std::string_view> reserved) {
    ReadFieldsAt(map, type, [&](const FieldInfo& field) { return field.Address(object); }, place, reserved);
}

void ValueReader::ReadFields(const YamlNode& map, EngineObject& object, const ValuePlace& place,
                             std::span<const std::string_view> reserved) {
    ReadFieldsAt(map, object.Type(), [&](const FieldInfo& field) { return field.Address(object); }, place, reserved);
}

// Goes by the keys of the map, not the fields of the type, so a field the map leaves out keeps its
// value. Keys in `reserved` belong to the caller and are passed over without an error.
void ValueReader::ReadFieldsAt(const YamlNode& map, const TypeInfo& type,
                               const std::function<void*(const FieldInfo&)>& addressOf, const ValuePlace& place,
                               std::span<const std::string_view> reserved) {
    for (const YamlNode& entry : map.items) {
        if (std::find(reserved.begin(), reserved.end(), entry.key) != reserved.end()) continue;
        const FieldInfo* field = type.FindField(entry.key);
        if (!field) {
            Error(entry.keyLine, fmt::format("unknown field '{}' of {}", entry.key, type.Name()));
            continue;
        }
        ValuePlace inner{&place, field->Name()};
        Read(entry, field->Type(), addressOf(*field), inner);
    }
}

bool ValueReader::ReadSequence(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place) {
    const TypeInfo& element = *type.Element();
    if (node.IsNull()) {
        type.SequenceResize(value, 0);
        return true;
    }
    if (!node.IsSequence()) return Fail(node, place, "expected a list, found " + node.Describe());
    // A std::vector<bool> packs its elements into bits, which have no address.
    if (&type == &TypeOf<std::vector<bool>>()) return ReadBits(node, *static_cast<std::vector<bool>*>(value), place);
    // Emptying first makes the elements new, so nothing of a former list shows through where an
    // item sets only some fields. The full size is reached before reading because queued
    // references hold addresses inside this storage, and growing it in the loop could move them.
    type.SequenceResize(value, 0);
    type.SequenceResize(value, node.items.size());
    bool ok = true;
    for (size_t i = 0; i < node.items.size(); ++i) {
        ValuePlace inner{&place, {}, static_cast<int>(i)};
        ok = Read(node.items[i], element, type.SequenceAt(value, i), inner) && ok;
    }
    return ok;
}

bool ValueReader::ReadBits(const YamlNode& list, std::vector<bool>& bits, const ValuePlace& place) {
    bits.assign(list.items.size(), false);
    bool ok = true;
    for (size_t i = 0; i < list.items.size(); ++i) {
        // Read needs an address to write to, so each bit goes through a local; an item that fails
        // leaves false.
        bool bit = false;
        ok = Read(list.items[i], TypeOf<bool>(), &bit, ValuePlace{&place, {}, static_cast<int>(i)}) && ok;
        bits[i] = bit;
    }
    return ok;
}

bool ValueReader::ReadReference(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place) {
    if (!node.IsScalar()) return Fail(node, place, "expected a path, found " + node.Describe());
    // Cleared at once, so a reference that later fails to resolve is null instead of keeping its
    // former target.
    type.SetReference(value, nullptr);
    if (node.IsNull()) return true;
    // The queue holds the raw address of the value, which must not move or be freed until the
    // reference is resolved.
    references.push_back({&type, value, node.text, node.line, owner});
    return true;
}

// Decided by the declared target type, not by how the path is written.
bool ValueReader::NamesAsset(const PendingReference& reference) { return reference.type->Element()->IsA<Asset>(); }

// On failure the reference stays null, as ReadReference left it. An empty `problem` means false is
// returned with nothing reported here.
bool ValueReader::ResolveAsset(const PendingReference& reference) const {
    std::string problem;
    Asset* asset = Assets::TryLoad(reference.path, *reference.type->Element(), problem);
    if (!asset) {
        if (!problem.empty()) Error(reference.line, problem);
        return false;
    }
    reference.type->SetReference(reference.address, asset);
    return true;
}

} // namespace engine
