/*
 * Holds named values of several kinds and turns them into text or into the engine's own
 * parameters. Each constructor fills the one value field that belongs to its type, and Value and
 * ToFirebaseParameter later choose the field to read from that type alone. The array keeps its
 * entries in the order of the Add calls, and ToArray converts them into a new vector without
 * changing the array.
 */
#include "app/services/analytics_parameter.h"

#include <fmt/format.h>

#include "engine/platform/number_format.h"

namespace octolane {

constexpr std::string_view NullText = "(null)";

// Null is swapped for the placeholder text first, because a std::string must not be built from a
// null pointer.
AnalyticsParameter::AnalyticsParameter(std::string name, const char* value)
    : type(AnalyticsParameterType::String), name(std::move(name)), valueAsString(value ? value : NullText) {}

AnalyticsParameter::AnalyticsParameter(std::string name, std::string value)
    : type(AnalyticsParameterType::String), name(std::move(name)), valueAsString(std::move(value)) {}

// Pass Long or Duration: both are read from valueAsLong. With another type the readers would look
// at a field this constructor leaves at its default.
AnalyticsParameter::AnalyticsParameter(std::string name, int64_t value, AnalyticsParameterType type)
    : type(type), name(std::move(name)), valueAsLong(value) {}

AnalyticsParameter::AnalyticsParameter(std::string name, double value)
    : type(AnalyticsParameterType::Double), name(std::move(name)), valueAsDouble(value) {}

std::string AnalyticsParameter::Value() const {
    switch (type) {
    case AnalyticsParameterType::Long: return engine::FormatInt64(valueAsLong);
    case AnalyticsParameterType::Double: return engine::FormatDouble(valueAsDouble);
    // A Duration of 1500 reads "(1500)"; the parentheses exist in the text form only, as
    // ToFirebaseParameter passes the bare integer.
    case AnalyticsParameterType::Duration: return fmt::format("({})", valueAsLong);
    default: return valueAsString;
    }
}

engine::AnalyticsParameter AnalyticsParameter::ToFirebaseParameter() const {
    switch (type) {
    case AnalyticsParameterType::Long:
    case AnalyticsParameterType::Duration: return {name, valueAsLong};
    case AnalyticsParameterType::Double: return {name, valueAsDouble};
    default: return {name, valueAsString};
    }
}

AnalyticsParameterArray& AnalyticsParameterArray::Add(std::string key, std::string value) {
    values.emplace_back(std::move(key), std::move(value));
    return *this;
}

AnalyticsParameterArray& AnalyticsParameterArray::Add(std::string key, bool flag) {
    // Naming the type selects the int64_t overload, so true is stored as Long 1 and false as Long
    // 0.
    return Add(std::move(key), int64_t{flag ? 1 : 0}, AnalyticsParameterType::Long);
}

AnalyticsParameterArray& AnalyticsParameterArray::Add(std::string key, int64_t value, AnalyticsParameterType type) {
    values.emplace_back(std::move(key), value, type);
    return *this;
}

AnalyticsParameterArray& AnalyticsParameterArray::Add(std::string key, double value) {
    values.emplace_back(std::move(key), value);
    return *this;
}

std::vector<engine::AnalyticsParameter> AnalyticsParameterArray::ToArray() const {
    std::vector<engine::AnalyticsParameter> parameters;
    parameters.reserve(values.size());
    for (const AnalyticsParameter& value : values)
        parameters.push_back(value.ToFirebaseParameter());
    return parameters;
}

} // namespace octolane
