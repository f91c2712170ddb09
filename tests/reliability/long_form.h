#pragma once

#include <cstdlib>

namespace octolane::testing {

/// How much a check does: its short form in every check, or the long one that tools/soak names in the variable.
inline double LongForm(const char* variable, double shortForm) {
    const char* text = std::getenv(variable);
    const double value = text ? std::atof(text) : 0;
    return value > 0 ? value : shortForm;
}

inline int LongForm(const char* variable, int shortForm) {
    return static_cast<int>(LongForm(variable, static_cast<double>(shortForm)));
}

} // namespace octolane::testing
