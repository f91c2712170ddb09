#include "foundation/reflection/method_util.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "engine/platform/number_format.h"
#include "foundation/text/utf8.h"

namespace octolane {

using engine::PrimitiveKind;
using engine::TypeInfo;
using engine::TypeKind;

namespace {

// Types and their methods live as long as the program, so their declarations do too.
std::map<const engine::MethodInfo*, ParameterDeclaration>& Declarations() {
    static std::map<const engine::MethodInfo*, ParameterDeclaration> declarations;
    return declarations;
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] void FormatFailure(std::string_view word) {
    throw std::invalid_argument(fmt::format("The input string '{}' was not in a correct format.", word));
}

double ParseDecimal(std::string word) {
    bool percent = !word.empty() && word.back() == '%';
    if (percent) std::erase(word, '%');
    std::replace(word.begin(), word.end(), ',', '.');
    std::optional<double> number = engine::ParseDouble(Trimmed(word));
    if (!number) FormatFailure(word);
    return percent ? *number / 100 : *number;
}

std::any ParseEnum(const TypeInfo& type, std::string_view word) {
    std::string lower = Utf8::ToLower(Trimmed(word));
    for (const engine::EnumValue& value : type.EnumValues())
        if (Utf8::ToLower(value.name) == lower) return engine::ConvertValue(std::any(value.name), type);
    if (std::optional<int64_t> number = engine::ParseInt64(Trimmed(word)))
        return engine::ConvertValue(std::any(*number), type);
    throw std::invalid_argument(fmt::format("Unable to parse {} as a value of enum {}", word, type.Name()));
}

std::any ParseArgument(const TypeInfo& type, const std::string& word, std::string_view name) {
    if (type.Kind() == TypeKind::String) return word;
    if (type.Kind() == TypeKind::Enum) return ParseEnum(type, word);
    switch (type.Primitive()) {
    case PrimitiveKind::Int32: {
        std::optional<int32_t> number = engine::ParseInt(Trimmed(word));
        if (!number) FormatFailure(word);
        return *number;
    }
    case PrimitiveKind::Float: return static_cast<float>(ParseDecimal(word));
    case PrimitiveKind::Double: return ParseDecimal(word);
    case PrimitiveKind::Bool: {
        std::string lower = Utf8::ToLower(Trimmed(word));
        if (lower == "true") return true;
        if (lower == "false") return false;
        throw std::invalid_argument(fmt::format("String '{}' was not recognized as a valid Boolean.", word));
    }
    default: throw std::invalid_argument(fmt::format("Type of parameter {} is not handled for parsing", name));
    }
}

// The part of the target that belongs to the class declaring the method, where the method expects its object.
void* DeclaringPart(engine::EngineObject& target, const engine::MethodInfo& method) {
    for (const TypeInfo* type = &target.Type(); type; type = type->Base())
        for (const engine::MethodInfo& own : type->OwnMethods())
            if (&own == &method) return type->PartOf(target);
    throw std::invalid_argument(fmt::format("{} has no method {}", target.Type().Name(), method.Name()));
}

} // namespace

bool MethodUtil::SplitParameterLine(std::string_view line, std::vector<std::string>& result) {
    result.clear();
    size_t position = 0;
    while (position < line.size()) {
        if (IsBlank(line[position])) {
            ++position;
            continue;
        }
        if (line[position] == '"') {
            size_t closing = line.find('"', position + 1);
            if (closing == std::string_view::npos)
                throw InvalidParameterSyntaxException(std::string(line.substr(position + 1)));
            result.emplace_back(line.substr(position + 1, closing - position - 1));
            position = closing + 1;
            continue;
        }
        size_t end = position;
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        result.emplace_back(line.substr(position, end - position));
        position = end;
    }
    return true;
}

void MethodUtil::Execute(engine::EngineObject& target, const engine::MethodInfo& method,
                         std::string_view parametersLine) {
    std::vector<std::string> words;
    SplitParameterLine(parametersLine, words);
    auto parameters = method.Parameters();
    if (words.size() > parameters.size()) throw TooManyParametersException();
    const ParameterDeclaration* declaration = nullptr;
    if (auto found = Declarations().find(&method); found != Declarations().end()) declaration = &found->second;
    size_t firstDefault = parameters.size() - (declaration ? declaration->trailingDefaults.size() : 0);

    std::vector<std::any> arguments;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i >= words.size()) {
            if (i < firstDefault || !declaration) throw NotEnoughParametersException();
            arguments.push_back(declaration->trailingDefaults[i - firstDefault]);
            continue;
        }
        std::string name =
            declaration && i < declaration->names.size() ? declaration->names[i] : fmt::format("#{}", i + 1);
        arguments.push_back(ParseArgument(*parameters[i], words[i], name));
    }
    method.Invoke(DeclaringPart(target, method), arguments);
}

void MethodUtil::DeclareParameters(const engine::MethodInfo& method, ParameterDeclaration declaration) {
    Declarations()[&method] = std::move(declaration);
}

} // namespace octolane
