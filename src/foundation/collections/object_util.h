#pragma once

#include <utility>

namespace octolane {

/// Operations on any two variables of one type.
namespace ObjectUtil {

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

} // namespace ObjectUtil
} // namespace octolane
