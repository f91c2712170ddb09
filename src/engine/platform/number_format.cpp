/*
 * Converts through std::to_chars and std::from_chars, which ignore the locale; the typed functions
 * only choose the template instance.
 */
#include "engine/platform/number_format.h"

#include <charconv>
#include <system_error>

namespace engine {
namespace {

// Enough for the longest shortest-form double, "-2.2250738585072014e-308", with room to spare.
constexpr size_t NumberTextCapacity = 32;

template <class T>
std::string Format(T value) {
    char buffer[NumberTextCapacity];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return {};
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, end);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    // from_chars refuses a leading plus, so one is dropped: "+5" reads as 5. "+-5" keeps its plus
    // and is refused, as is a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text: "12px" stops at the p and gives nothing, and
    // 3000000000 as an int32_t fails with a range error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string FormatFloat(float value) { return Format(value); }
std::string FormatDouble(double value) { return Format(value); }
std::string FormatInt64(int64_t value) { return Format(value); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<int32_t> ParseInt(std::string_view text) { return Parse<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }

} // namespace engine
