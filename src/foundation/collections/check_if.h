#pragma once

namespace octolane {

/// Tests over several references at once, for components that need all of theirs.
namespace CheckIf {

/// True when at least one argument (a pointer or a Ref) is missing; false for none.
template <class... Any>
bool AnyNull(const Any&... any) {
    return (... || !static_cast<bool>(any));
}

} // namespace CheckIf
} // namespace octolane
