#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"

namespace octolane {

/// More words than the method has parameters.
class TooManyParametersException : public std::runtime_error {
public:
    TooManyParametersException() : std::runtime_error("too many parameters") {}
};

/// A parameter with neither a word nor a default value.
class NotEnoughParametersException : public std::runtime_error {
public:
    NotEnoughParametersException() : std::runtime_error("not enough parameters") {}
};

/// A quote that is never closed; IncompleteParameter is the rest of the line after it.
class InvalidParameterSyntaxException : public std::runtime_error {
public:
    explicit InvalidParameterSyntaxException(std::string incompleteParameter)
        : std::runtime_error("unterminated quote"), incompleteParameter(std::move(incompleteParameter)) {}

    const std::string& IncompleteParameter() const { return incompleteParameter; }
    void SetIncompleteParameter(std::string value) { incompleteParameter = std::move(value); }

private:
    std::string incompleteParameter;
};

/// What the engine's method description does not say: parameter names, and default values of trailing parameters.
struct ParameterDeclaration {
    std::vector<std::string> names;
    std::vector<std::any> trailingDefaults; ///< Defaults of the last parameters, in order.
};

/// Calls a reflected method with arguments read from one line of text, as a developer console types them.
namespace MethodUtil {

/// Words split at white space; a double-quoted word may hold white space and may be empty. Always true.
bool SplitParameterLine(std::string_view line, std::vector<std::string>& result);
/// Converts the words to the method's parameters (text, integers, floats with "%" and either decimal mark,
/// enumerations by name or number, booleans) and calls the method on the target, one of whose classes declares it.
void Execute(engine::EngineObject& target, const engine::MethodInfo& method, std::string_view parametersLine);

/// Declares the names and defaults of a method's parameters where it is registered.
void DeclareParameters(const engine::MethodInfo& method, ParameterDeclaration declaration);

} // namespace MethodUtil

} // namespace octolane
