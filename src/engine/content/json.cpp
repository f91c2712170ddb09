/*
 * Converts reflected values to JSON text and back by walking their type information. Writing
 * builds a whole document through ToJson and then dumps it; reading parses the whole text first
 * and then lets a Reader descend through document and type side by side. Both directions recurse
 * through structs and sequences and pass over fields that are references or opaque. Text that does
 * not parse leaves the value untouched, while a misfit inside it is noted and reading goes on
 * where it can.
 */
#include "engine/content/json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/integer_range.h"

namespace engine::Json {
namespace {

using Document = nlohmann::ordered_json;

bool Writable(const TypeInfo& type) { return type.Kind() != TypeKind::Reference && type.Kind() != TypeKind::Opaque; }

/// The float's shortest decimal form, as a double that prints the same digits.
double ShortestDouble(float number) {
    // Widened directly, 0.1f would print as 0.10000000149011612. Its shortest text is "0.1", and
    // the double read from that prints as 0.1 again.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof(text), number);
    double widened = number;
    if (error == std::errc()) std::from_chars(text, end, widened);
    return widened;
}

Document ToJson(const TypeInfo& type, const void* value) {
    switch (type.Kind()) {
    case TypeKind::Primitive:
        switch (type.Primitive()) {
        case PrimitiveKind::Bool: return type.GetInteger(value) != 0;
        // Taken as unsigned again, so that the upper half of the range is not written as negative
        // numbers.
        case PrimitiveKind::UInt64: return static_cast<uint64_t>(type.GetInteger(value));
        case PrimitiveKind::Float: return ShortestDouble(*static_cast<const float*>(value));
        case PrimitiveKind::Double: return *static_cast<const double*>(value);
        default: return type.GetInteger(value);
        }
    case TypeKind::Enum: return type.GetInteger(value);
    case TypeKind::String: return *static_cast<const std::string*>(value);
    case TypeKind::Sequence: {
        Document list = Document::array();
        const TypeInfo& element = *type.Element();
        // A std::vector<bool> packs its elements into bits, which have no address.
        if (&type == &TypeOf<std::vector<bool>>()) {
            for (bool bit : *static_cast<const std::vector<bool>*>(value))
                list.push_back(bit);
            return list;
        }
        // The list itself is still written, but empty, when its elements have no JSON form.
        if (!Writable(element)) return list;
        for (size_t i = 0; i < type.SequenceSize(value); ++i)
            list.push_back(ToJson(element, type.SequenceAt(value, i)));
        return list;
    }
    case TypeKind::Struct:
    case TypeKind::Class: {
        // An ordered_json object keeps its keys in the order of insertion, here that of Fields().
        Document record = Document::object();
        for (const FieldInfo* field : type.Fields())
            if (Writable(field->Type()))
                record[std::string(field->Name())] = ToJson(field->Type(), field->Address(value));
        return record;
    }
    case TypeKind::Reference:
    case TypeKind::Opaque: break;
    }
    // Reached when a reference or opaque value is passed in directly; as a field or an element it
    // is filtered out earlier.
    return nullptr;
}

/// Reads a JSON value into a reflected one, noting the first problem with the place it was found.
class Reader {
public:
    // Stays empty while everything fits; ReadValue takes that as success.
    std::string problem;

    // A misfit ends the reading of this value but not of its sibling fields, so one bad field does
    // not cost the others. The place grows with the descent, as in "items[2].count".
    void Read(const Document& json, const TypeInfo& type, void* value, const std::string& place) {
        switch (type.Kind()) {
        case TypeKind::Primitive:
        case TypeKind::Enum: return ReadNumber(json, type, value, place);
        case TypeKind::String:
            if (!json.is_string()) return Fail(place, "expected text");
            *static_cast<std::string*>(value) = json.get<std::string>();
            return;
        case TypeKind::Sequence: return ReadSequence(json, type, value, place);
        case TypeKind::Struct:
        case TypeKind::Class:
            if (!json.is_object()) return Fail(place, "expected an object");
            for (const FieldInfo* field : type.Fields()) {
                auto found = json.find(std::string(field->Name()));
                // The type's fields drive the loop, so keys that match no field are never looked
                // at.
                if (found == json.end() || !Writable(field->Type())) continue;
                Read(*found, field->Type(), field->Address(value), Join(place, field->Name()));
            }
            return;
        case TypeKind::Reference:
        case TypeKind::Opaque: return;
        }
    }

private:
    static std::string Join(const std::string& place, std::string_view name) {
        return place.empty() ? std::string(name) : place + "." + std::string(name);
    }

    void Fail(const std::string& place, std::string_view what) {
        if (problem.empty()) problem = (place.empty() ? std::string() : place + ": ") + std::string(what);
    }

    void ReadNumber(const Document& json, const TypeInfo& type, void* value, const std::string& place) {
        PrimitiveKind kind = type.Primitive();
        // An enum is written as a number whatever its underlying type, so true and false are asked
        // of plain booleans alone.
        if (kind == PrimitiveKind::Bool && type.Kind() == TypeKind::Primitive) {
            if (!json.is_boolean()) return Fail(place, "expected true or false");
            type.SetInteger(value, json.get<bool>());
            return;
        }
        if (kind == PrimitiveKind::Float || kind == PrimitiveKind::Double) {
            // The library dumps NaN as null, so null is turned back into NaN here.
            if (json.is_null()) return type.SetNumber(value, std::nan(""));
            if (!json.is_number()) return Fail(place, "expected a number");
            type.SetNumber(value, json.get<double>());
            return;
        }
        // Copied as raw bits, because the path below goes through int64_t, which cannot hold
        // 9223372036854775808 and above.
        if (kind == PrimitiveKind::UInt64 && json.is_number_unsigned()) {
            uint64_t number = json.get<uint64_t>();
            std::memcpy(value, &number, sizeof(number));
            return;
        }
        // Must come before the signed read, which would wrap: 9223372036854775808 would turn into
        // the lowest int64_t and then pass the range check for a 64-bit field.
        if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            return Fail(place, "the number is out of range");
        // The parser holds 3.0 and 1e3 as floating-point numbers, so they are refused for
        // whole-number fields.
        if (!json.is_number_integer()) return Fail(place, "expected a whole number");
        int64_t number = json.get<int64_t>();
        // For a UInt8 field 255 passes and 256 fails; for a UInt32 field -1 fails.
        if (!IntegerFits(kind, number)) return Fail(place, "the number is out of range");
        type.SetInteger(value, number);
    }

    // Packed bits cannot be handed to Read by address, so they are set here one by one. The first
    // entry that is not a boolean ends the reading, and the bits from there on stay false.
    void ReadBits(const Document& json, std::vector<bool>& bits, const std::string& place) {
        bits.assign(json.size(), false);
        for (size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_boolean()) return Fail(place + "[" + std::to_string(i) + "]", "expected true or false");
            bits[i] = json[i].get<bool>();
        }
    }

    void ReadSequence(const Document& json, const TypeInfo& type, void* value, const std::string& place) {
        if (!json.is_array()) return Fail(place, "expected an array");
        const TypeInfo& element = *type.Element();
        if (&type == &TypeOf<std::vector<bool>>())
            return ReadBits(json, *static_cast<std::vector<bool>*>(value), place);
        // Emptying the list first drops the old elements. Otherwise an item that lacks a key would
        // keep the field of whatever stood at its index before.
        type.SequenceResize(value, 0);
        type.SequenceResize(value, json.size());
        for (size_t i = 0; i < json.size(); ++i)
            Read(json[i], element, type.SequenceAt(value, i), place + "[" + std::to_string(i) + "]");
    }
};

} // namespace

std::string WriteValue(const TypeInfo& type, const void* value) { return ToJson(type, value).dump(); }

bool ReadValue(std::string_view text, const TypeInfo& type, void* value, std::string* problem) {
    Document json;
    try {
        json = Document::parse(text);
    } catch (const Document::parse_error& error) {
        if (problem) *problem = fmt::format("not JSON: {}", error.what());
        return false;
    }
    Reader reader;
    reader.Read(json, type, value, "");
    // Also clears an earlier message in the caller's string when all went well.
    if (problem) *problem = reader.problem;
    return reader.problem.empty();
}

} // namespace engine::Json
