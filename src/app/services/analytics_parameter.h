#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/analytics_service.h"

namespace octolane {

enum class AnalyticsParameterType : int32_t { String = 0, Long = 1, Double = 2, Duration = 3 };

/// One typed value sent with an analytics event; only the value of its type is meaningful.
class AnalyticsParameter {
public:
    /// A text parameter; a missing text reads "(null)".
    AnalyticsParameter(std::string name, const char* value);
    AnalyticsParameter(std::string name, std::string value);
    AnalyticsParameter(std::string name, int64_t value, AnalyticsParameterType type);
    AnalyticsParameter(std::string name, double value);

    const std::string& Name() const { return name; }
    /// The value as text; a duration reads as its milliseconds in parentheses.
    std::string Value() const;
    engine::AnalyticsParameter ToFirebaseParameter() const;

    AnalyticsParameterType type = AnalyticsParameterType::String;
    std::string name;
    std::string valueAsString;
    int64_t valueAsLong = 0;
    double valueAsDouble = 0;
};

/// Parameters of one event, added in order; each Add returns the array, so calls chain.
class AnalyticsParameterArray {
public:
    AnalyticsParameterArray& Add(std::string key, std::string value);
    AnalyticsParameterArray& Add(std::string key, const char* value) {
        return Add(std::move(key), std::string(value ? value : "(null)"));
    }
    AnalyticsParameterArray& Add(std::string key, bool flag);
    AnalyticsParameterArray& Add(std::string key, int64_t value, AnalyticsParameterType type);
    AnalyticsParameterArray& Add(std::string key, double value);

    std::vector<engine::AnalyticsParameter> ToArray() const;

    std::vector<AnalyticsParameter> values;
};

/// An event waiting to be sent.
struct AnalyticsEvent {
    std::string eventName;
    AnalyticsParameterArray parameters;
};

} // namespace octolane
