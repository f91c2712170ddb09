#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace octolane {

/// Joins sequences into one list.
namespace EnumerableUtility {

/// All items of the first sequence, then of the second, and so on.
template <class T, class... More>
std::vector<T> Concatenate(const std::vector<T>& first, const More&... more) {
    std::vector<T> all = first;
    (all.insert(all.end(), more.begin(), more.end()), ...);
    return all;
}

} // namespace EnumerableUtility

/// Typed lookups in sequences of objects of mixed classes.
namespace EnumerableExtensions {

namespace detail {
// Without a predicate, everything is accepted.
template <class P, class T>
bool Accepts(const P& predicate, T& item) {
    if constexpr (std::is_null_pointer_v<P>)
        return true;
    else
        return predicate(item);
}
} // namespace detail

/// The first item that is a T and that the predicate accepts (any T without one).
template <class T, class Range, class P = std::nullptr_t>
T* Find(const Range& enumerable, const P& predicate = nullptr) {
    for (auto* item : enumerable)
        if (T* typed = dynamic_cast<T*>(item); typed && detail::Accepts(predicate, *typed)) return typed;
    return nullptr;
}

/// The same filter over the whole sequence: the last accepted T.
template <class T, class Range, class P = std::nullptr_t>
T* FindBest(const Range& enumerable, const P& predicate = nullptr) {
    T* best = nullptr;
    for (auto* item : enumerable)
        if (T* typed = dynamic_cast<T*>(item); typed && detail::Accepts(predicate, *typed)) best = typed;
    return best;
}

} // namespace EnumerableExtensions
} // namespace octolane
