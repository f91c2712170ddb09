/*
 * Turns reflected records into compact JSON text and back. Writing walks the fields recursively
 * and appends to one string. Reading descends through the text with one shared position: keys are
 * matched to fields, known values are stored in place by the field's kind, and unknown ones are
 * parsed and dropped. A failed step returns false through all its callers, and whatever was stored
 * by then stays in the record.
 */
#include "app/application/data_json.h"

#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "engine/platform/number_format.h"

namespace octolane {
namespace {

using engine::FieldInfo;
using engine::PrimitiveKind;
using engine::TypeInfo;
using engine::TypeKind;

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // JSON allows no raw control characters, so byte 1 is written as a backslash and
            // u0001. Bytes from 0x80 up are copied unchanged, which keeps UTF-8 text whole;
            // without the cast they would be negative where char is signed and be escaped too.
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
            else
                out += c;
        }
    }
    out += '"';
}

void WriteValue(std::string& out, const TypeInfo& type, const void* value) {
    switch (type.Kind()) {
    case TypeKind::String: WriteString(out, *static_cast<const std::string*>(value)); return;
    // Enums are stored by number, so renumbering their values changes the meaning of files already
    // written.
    case TypeKind::Enum: out += engine::FormatInt64(type.GetInteger(value)); return;
    case TypeKind::Primitive:
        if (type.Primitive() == PrimitiveKind::Bool)
            out += *static_cast<const bool*>(value) ? "true" : "false";
        else if (type.Primitive() == PrimitiveKind::Float)
            out += engine::FormatFloat(*static_cast<const float*>(value));
        else if (type.Primitive() == PrimitiveKind::Double)
            out += engine::FormatDouble(*static_cast<const double*>(value));
        else
            out += engine::FormatInt64(type.GetInteger(value));
        return;
    case TypeKind::Struct: {
        out += '{';
        bool first = true;
        for (const FieldInfo* field : type.Fields()) {
            if (!first) out += ',';
            first = false;
            WriteString(out, field->Name());
            out += ':';
            WriteValue(out, field->Type(), field->Address(value));
        }
        out += '}';
        return;
    }
    // Other kinds become null, which ReadField accepts without touching the field.
    default: out += "null"; return;
    }
}

/// Reads one JSON text; each step leaves the position after what it read, and reports false on malformed input.
class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    bool ReadRecord(const TypeInfo& type, void* record) {
        if (!ReadObject(&type, record)) return false;
        // Only white space may follow the closing brace; anything else fails the read although the
        // record is already filled.
        SkipSpace();
        return at == text.size();
    }

private:
    // With a null type no key finds a field, so each value goes to SkipValue and the record is not
    // touched. SkipValue uses this to pass over nested objects.
    bool ReadObject(const TypeInfo* type, void* record) {
        if (!Consume('{')) return false;
        if (Consume('}')) return true;
        // A comma must be followed by another key, so an object with a trailing comma is rejected.
        do {
            std::string key;
            if (!ReadString(key) || !Consume(':')) return false;
            const FieldInfo* field = type ? type->FindField(key) : nullptr;
            if (!(field ? ReadField(*field, record) : SkipValue())) return false;
        } while (Consume(','));
        return Consume('}');
    }

    bool ReadField(const FieldInfo& field, void* record) {
        const TypeInfo& type = field.Type();
        void* value = field.Address(record);
        SkipSpace();
        // Among JSON values only null begins with n, so one character decides. The field keeps the
        // value it had.
        if (Peek() == 'n') return ReadWord("null");
        switch (type.Kind()) {
        case TypeKind::String: return ReadString(*static_cast<std::string*>(value));
        case TypeKind::Struct: return ReadObject(&type, value);
        case TypeKind::Enum: {
            std::optional<int64_t> number = ReadInteger();
            if (number) type.SetInteger(value, *number);
            return number.has_value();
        }
        case TypeKind::Primitive: return ReadPrimitive(type, value);
        default: return SkipValue();
        }
    }

    bool ReadPrimitive(const TypeInfo& type, void* value) {
        if (type.Primitive() == PrimitiveKind::Bool) {
            // The assignment itself yields true, which doubles as the success result.
            if (ReadWord("true")) return *static_cast<bool*>(value) = true;
            if (!ReadWord("false")) return false;
            *static_cast<bool*>(value) = false;
            return true;
        }
        std::string_view number = NumberText();
        if (type.Primitive() == PrimitiveKind::Float || type.Primitive() == PrimitiveKind::Double) {
            std::optional<double> parsed = engine::ParseDouble(number);
            if (parsed) type.SetNumber(value, *parsed);
            return parsed.has_value();
        }
        // Integers do not go through double, which would round values beyond 2^53, such as
        // 9007199254740993.
        std::optional<int64_t> parsed = engine::ParseInt64(number);
        if (parsed) type.SetInteger(value, *parsed);
        return parsed.has_value();
    }

    std::optional<int64_t> ReadInteger() { return engine::ParseInt64(NumberText()); }

    // Takes the longest run of characters that may occur in a number without checking their order:
    // 1-2 is taken whole, and judging it is left to the caller's parse. The result is empty when
    // no such character comes next.
    std::string_view NumberText() {
        SkipSpace();
        size_t start = at;
        while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '-' ||
                                    text[at] == '+' || text[at] == '.' || text[at] == 'e' || text[at] == 'E'))
            ++at;
        return text.substr(start, at - start);
    }

    bool ReadString(std::string& out) {
        if (!Consume('"')) return false;
        // The target may be a field that already holds text, which must not remain in front of the
        // new value.
        out.clear();
        while (at < text.size()) {
            char c = text[at++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at >= text.size()) return false;
            char escaped = text[at++];
            switch (escaped) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                // Near the end substr would return fewer than four characters, and a cut-off
                // escape would pass as a shorter number.
                if (at + 4 > text.size()) return false;
                std::optional<int64_t> code = HexCode(text.substr(at, 4));
                if (!code) return false;
                at += 4;
                AppendUtf8(out, static_cast<uint32_t>(*code));
                break;
            }
            // Covers the quote, backslash and slash, which stand for themselves; other characters
            // after a backslash are kept the same way.
            default: out += escaped;
            }
        }
        return false;
    }

    // Skipped values are still parsed, since the position must end up behind them; a malformed
    // value under an unknown key therefore fails the whole read.
    bool SkipValue() {
        SkipSpace();
        char c = Peek();
        if (c == '{') return ReadObject(nullptr, nullptr);
        if (c == '[') {
            ++at;
            if (Consume(']')) return true;
            do {
                if (!SkipValue()) return false;
            } while (Consume(','));
            return Consume(']');
        }
        if (c == '"') {
            std::string ignored;
            return ReadString(ignored);
        }
        // A word that does not match leaves the position where it is, so the three can be tried in
        // turn and a number read from the same place.
        if (ReadWord("true") || ReadWord("false") || ReadWord("null")) return true;
        return engine::ParseDouble(NumberText()).has_value();
    }

    static std::optional<int64_t> HexCode(std::string_view digits) {
        int64_t code = 0;
        for (char c : digits) {
            int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                        : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                    : -1;
            if (digit < 0) return std::nullopt;
            // Shifts the earlier digits up by one hex place: 00e9 gives 0, 0, 14 and then 14 * 16
            // + 9 = 233.
            code = code * 16 + digit;
        }
        return code;
    }

    // Four hex digits reach at most 0xFFFF, so three bytes are enough. For example, 0xE9 becomes
    // C3 A9 and 0x20AC becomes E2 82 AC.
    static void AppendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool ReadWord(std::string_view word) {
        SkipSpace();
        // Compares only as many characters as the word has; in truex the x is left over and fails
        // where a comma or closing bracket is expected. The position never passes the end of the
        // text, beyond which substr would throw.
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    bool Consume(char expected) {
        SkipSpace();
        if (Peek() != expected) return false;
        ++at;
        return true;
    }

    // The null character at the end equals none of the characters the callers look for, so they
    // need no end test of their own.
    char Peek() const { return at < text.size() ? text[at] : '\0'; }

    void SkipSpace() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    }

    std::string_view text;
    size_t at = 0;
};

} // namespace

std::string DataJson::Write(const TypeInfo& type, const void* record) {
    std::string out;
    WriteValue(out, type, record);
    return out;
}

bool DataJson::Read(std::string_view text, const TypeInfo& type, void* record) {
    return Parser(text).ReadRecord(type, record);
}

} // namespace octolane
