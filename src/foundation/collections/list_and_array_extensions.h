#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/random/random_sources.h"

namespace octolane {

/// Where an absolute index past the end of a list of lists lands.
enum class IndexCyclingOption : int32_t {
    None = 0,                   ///< Past the end there is no item.
    CycleOnAllSet = 1,          ///< Start again at the first sub-list.
    CycleOnLastSet = 2,         ///< The part past the end wraps inside the last sub-list.
    CycleRandomlyOnLastSet = 3, ///< A random item of the last sub-list.
};

/// Operations on lists: random picks, cycling indices, add-once, swap-with-last removal, shuffles, guarded access.
/// A list is a std::vector; picks draw from the generator passed in, else from the shared ones.
namespace ListAndArrayExtensions {

/// Called with an element, its index in the collection and its rank among the calls of one visit.
template <class T>
using ForEachRandomElementAction = std::function<void(const T& element, int index, int rank)>;
/// Whether the item already in a list (x) counts as equal to a candidate (y).
template <class T>
using Equals = std::function<bool(const T& x, const T& y)>;

namespace detail {
inline int Count(const auto& list) { return static_cast<int>(list.size()); }
inline int DrawIndex(int min, int max, RandomGenerator* random) { return RandomInt::Range(min, max, random); }
inline int Remainder(int index, int count) {
    if (count == 0) throw std::domain_error("a cycling index into an empty list");
    return index % count;
}
} // namespace detail

/// The default value when the list is empty; nothing is drawn then.
template <class T>
T GetRandomElement(const std::vector<T>& self, RandomGenerator* random = nullptr) {
    int n = detail::Count(self);
    if (n == 0) return T{};
    return self[static_cast<size_t>(detail::DrawIndex(0, n - 1, random))];
}

/// From one random start, the first item in list order (wrapping) that the predicate accepts.
template <class T, std::predicate<const T&> P>
T GetRandomElement(const std::vector<T>& self, P&& predicate, RandomGenerator* random = nullptr) {
    int n = detail::Count(self);
    if (n <= 0) return T{};
    int start = detail::DrawIndex(0, n - 1, random);
    for (int k = 0; k < n; ++k) {
        const T& item = self[static_cast<size_t>((start + k) % n)];
        if (predicate(item)) return item;
    }
    return T{};
}

/// A random item; when it is notElement, the next one (which is notElement again in a list of one).
template <class T>
T GetRandomElementNot(const std::vector<T>& self, const std::type_identity_t<T>& notElement,
                      RandomGenerator* random = nullptr) {
    int n = detail::Count(self);
    if (n == 0) return T{};
    int i = detail::DrawIndex(0, n - 1, random);
    if (self[static_cast<size_t>(i)] == notElement) return self[static_cast<size_t>((i + 1) % n)];
    return self[static_cast<size_t>(i)];
}

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& element) {
    for (const T& item : list)
        if (item == element) return true;
    return false;
}

/// From a random start, cyclically, the first item not in `list`; false, with the last item tried, when there is
/// none. Throws std::out_of_range for an empty list.
template <class T>
bool GetRandomElementNotIn(const std::vector<T>& self, const std::vector<T>& list, T& element,
                           RandomGenerator* random = nullptr) {
    int n = detail::Count(self);
    if (n == 0) throw std::out_of_range("no random element of an empty list");
    int start = detail::DrawIndex(0, n - 1, random);
    for (int k = 0; k < n; ++k) {
        element = self[static_cast<size_t>((start + k) % n)];
        if (!Contains(list, element)) return true;
    }
    return false;
}

/// Forward Fisher–Yates: one draw per position, the last always giving itself.
template <class T>
void Shuffle(std::vector<T>& list, RandomGenerator* random = nullptr) {
    int n = detail::Count(list);
    for (int i = 0; i < n; ++i) {
        int j = detail::DrawIndex(i, n - 1, random);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

template <class T>
std::vector<T> ToShuffledList(const std::vector<T>& self, RandomGenerator* random = nullptr) {
    std::vector<T> copy = self;
    Shuffle(copy, random);
    return copy;
}

template <class T>
std::vector<T> ToShuffledArray(const std::vector<T>& self, RandomGenerator* random = nullptr) {
    return ToShuffledList(self, random);
}

namespace detail {
/// One index from each of `count` strata spread evenly over 0..n-1.
std::vector<int> StratifiedIndices(int n, int count, RandomGenerator* random);
} // namespace detail

/// Calls action(element, index, rank) for countOfElements random items (-1: as many as there are): whole shuffled
/// passes while the count allows, then one item from each of the remaining strata.
template <class T, class Action>
void ForEachRandomElement(const std::vector<T>& self, Action&& action, int countOfElements = -1,
                          RandomGenerator* random = nullptr) {
    int n = detail::Count(self);
    int k = countOfElements == -1 ? n : countOfElements;
    if (n == 0 || k <= 0) return;
    if (k == 1) {
        int i = detail::DrawIndex(0, n - 1, random);
        action(self[static_cast<size_t>(i)], i, 0);
        return;
    }
    int rank = 0;
    int remaining = k;
    std::vector<int> all;
    while (remaining > 0) {
        std::vector<int>* indices;
        std::vector<int> strata;
        if (remaining >= n) {
            if (all.empty())
                for (int i = 0; i < n; ++i)
                    all.push_back(i);
            indices = &all;
            remaining -= n;
        } else {
            strata = detail::StratifiedIndices(n, remaining, random);
            indices = &strata;
            remaining = 0;
        }
        Shuffle(*indices, random);
        for (int index : *indices)
            action(self[static_cast<size_t>(index)], index, rank++);
    }
}

/// In 0..n-1 for any index. Throws std::domain_error for an empty list.
template <class T>
int GetCyclingIndex(const std::vector<T>& list, int index) {
    int r = detail::Remainder(index, detail::Count(list));
    return r < 0 ? r + detail::Count(list) : r;
}

template <class T>
int ClampCyclingIndex(const std::vector<T>& self, int index) {
    return GetCyclingIndex(self, index);
}

template <class T>
const T& GetElementAtCyclingIndex(const std::vector<T>& self, int index) {
    return self[static_cast<size_t>(GetCyclingIndex(self, index))];
}

namespace detail {

/// Walks the sub-lists for an absolute index: the sub-list that holds it and the index inside, or nothing past the
/// end (the index then reduced by every count).
template <class T>
const std::vector<T>* Locate(const std::vector<std::vector<T>>& set, int& index) {
    for (const std::vector<T>& list : set) {
        if (index < Count(list)) return &list;
        index -= Count(list);
    }
    return nullptr;
}

template <class T>
int TotalCount(const std::vector<std::vector<T>>& set) {
    int total = 0;
    for (const std::vector<T>& list : set)
        total += Count(list);
    return total;
}

} // namespace detail

/// The item at an absolute index counted sub-list by sub-list; past the end as the option says. A set without items
/// has none to give, whatever the option.
template <class T>
bool TryGetSubItemAt(const std::vector<std::vector<T>>& set, int absoluteIndex, T& result,
                     IndexCyclingOption indexCyclingOption = IndexCyclingOption::None) {
    result = T{};
    if (set.empty()) return false;
    int index = absoluteIndex;
    const std::vector<T>* holder = detail::Locate(set, index);
    if (!holder && indexCyclingOption == IndexCyclingOption::CycleOnAllSet) {
        int total = detail::TotalCount(set);
        if (total == 0) return false;
        index %= total;
        holder = detail::Locate(set, index);
    }
    if (holder) {
        result = (*holder)[static_cast<size_t>(index)];
        return true;
    }
    const std::vector<T>& last = set.back();
    switch (indexCyclingOption) {
    case IndexCyclingOption::CycleRandomlyOnLastSet:
        if (last.empty()) return false;
        result = GetRandomElement(last);
        return true;
    case IndexCyclingOption::CycleOnLastSet:
        result = last[static_cast<size_t>(detail::Remainder(index, detail::Count(last)))];
        return true;
    default: return false;
    }
}

/// The index inside the sub-list where the absolute index lands. Throws std::invalid_argument for None and for a
/// set without items under CycleOnAllSet.
template <class T>
int ClampCyclingIndex(const std::vector<std::vector<T>>& set, int index, IndexCyclingOption indexCyclingOption) {
    if (indexCyclingOption == IndexCyclingOption::None)
        throw std::invalid_argument("indexCyclingOption must not be IndexCyclingOption.None");
    if (detail::Locate(set, index)) return index;
    if (indexCyclingOption == IndexCyclingOption::CycleOnAllSet) {
        int total = detail::TotalCount(set);
        if (total == 0) throw std::invalid_argument("a cycling index into a set without items");
        index %= total;
        detail::Locate(set, index);
        return index;
    }
    if (indexCyclingOption == IndexCyclingOption::CycleOnLastSet && !set.empty())
        return detail::Remainder(index, detail::Count(set.back()));
    return index;
}

template <class T, std::predicate<const T&> P>
int IndexOf(const std::vector<T>& list, P&& predicate) {
    for (int i = 0; i < detail::Count(list); ++i)
        if (predicate(list[static_cast<size_t>(i)])) return i;
    return -1;
}

template <class T>
int IndexOf(const std::vector<T>& list, const std::type_identity_t<T>& element) {
    for (int i = 0; i < detail::Count(list); ++i)
        if (list[static_cast<size_t>(i)] == element) return i;
    return -1;
}

template <class T, std::predicate<const T&> P>
bool TryFindItem(const std::vector<T>& list, P&& predicate, T& result, int& index) {
    index = IndexOf(list, predicate);
    result = index >= 0 ? list[static_cast<size_t>(index)] : T{};
    return index >= 0;
}

template <class T, std::predicate<const T&> P>
bool TryFindSubItem(const std::vector<std::vector<T>>& set, P&& predicate, T& result, int& outAbsoluteIndex) {
    int before = 0;
    for (const std::vector<T>& list : set) {
        int local = -1;
        if (TryFindItem(list, predicate, result, local)) {
            outAbsoluteIndex = before + local;
            return true;
        }
        before += detail::Count(list);
    }
    result = T{};
    outAbsoluteIndex = -1;
    return false;
}

/// The item, or the default value outside the list.
template <class T>
T GetAtOrNull(const std::vector<T>& list, int index) {
    return index >= 0 && index < detail::Count(list) ? list[static_cast<size_t>(index)] : T{};
}
template <class T>
T First(const std::vector<T>& list) {
    return GetAtOrNull(list, 0);
}
template <class T>
T Last(const std::vector<T>& list) {
    return GetAtOrNull(list, detail::Count(list) - 1);
}
template <class T>
T BeforeLast(const std::vector<T>& list) {
    return GetAtOrNull(list, detail::Count(list) - 2);
}
template <class T>
T BeforeBeforeLast(const std::vector<T>& list) {
    return GetAtOrNull(list, detail::Count(list) - 3);
}

template <class T>
bool AddOnlyOnce(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (Contains(list, element)) return false;
    list.push_back(element);
    return true;
}

/// comparer(existing item, element) says when the element is already there.
template <class T, std::predicate<const T&, const T&> C>
void AddOnlyOnce(std::vector<T>& list, const std::type_identity_t<T>& element, C&& comparer) {
    for (const T& item : list)
        if (comparer(item, element)) return;
    list.push_back(element);
}

template <class T>
void AddRangeOnlyOnce(std::vector<T>& list, const std::vector<T>& elements) {
    for (const T& element : elements)
        AddOnlyOnce(list, element);
}

template <class T, std::predicate<const T&, const T&> C>
void AddRangeOnlyOnce(std::vector<T>& list, const std::vector<T>& elements, C&& comparer) {
    for (const T& element : elements)
        AddOnlyOnce(list, element, comparer);
}

template <class T>
void AddMultiple(std::vector<T>& list, const std::vector<T>& elements) {
    list.insert(list.end(), elements.begin(), elements.end());
}

/// Removes the first occurrence, or appends when there is none.
template <class T>
void AddOrRemove(std::vector<T>& list, const std::type_identity_t<T>& element) {
    int index = IndexOf(list, element);
    if (index >= 0)
        list.erase(list.begin() + index);
    else
        list.push_back(element);
}

/// Removes every occurrence of every item of `elements`; the rest keep their order.
template <class T>
void RemoveRange(std::vector<T>& list, const std::vector<T>& elements) {
    std::erase_if(list, [&](const T& item) { return Contains(elements, item); });
}

/// Each distinct item once, in order of first occurrence.
template <class T>
std::vector<T> RemoveDuplicates(const std::vector<T>& list) {
    std::vector<T> distinct;
    for (const T& item : list)
        AddOnlyOnce(distinct, item);
    return distinct;
}

/// A copy without the first remaining occurrence of each item of filteringList.
template <class T>
std::vector<T> FilterElementsNotIn(const std::vector<T>& list, const std::vector<T>& filteringList) {
    std::vector<T> filtered = list;
    for (const T& item : filteringList) {
        int index = IndexOf(filtered, item);
        if (index >= 0) filtered.erase(filtered.begin() + index);
    }
    return filtered;
}

/// Constant-time removal that does not keep the order. Throws std::out_of_range for a bad index in a list of two or
/// more.
template <class T, class A>
void RemoveBySwappingWithLast(std::vector<T, A>& list, int index) {
    if (list.size() >= 2) list.at(static_cast<size_t>(index)) = std::move(list.back());
    if (!list.empty()) list.pop_back();
}

template <class T>
void RemoveLast(std::vector<T>& list) {
    if (!list.empty()) list.pop_back();
}

template <class T>
T PopLast(std::vector<T>& list) {
    if (list.empty()) return T{};
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

template <class T>
void Resize(std::vector<T>& list, int sz, const std::type_identity_t<T>& c) {
    list.resize(static_cast<size_t>(std::max(sz, 0)), c);
}

template <class T>
void Resize(std::vector<T>& list, int sz) {
    Resize(list, sz, T{});
}

template <class T>
void SwapElementsAt(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(static_cast<size_t>(indexA)), list.at(static_cast<size_t>(indexB)));
}

/// The first accepted item, or a new default one, handed to onCreate and appended.
template <class T, std::predicate<const T&> P, class OnCreate = void (*)(T&)>
T& GetOrCreate(std::vector<T>& list, P&& p, OnCreate onCreate = nullptr) {
    for (T& item : list)
        if (p(item)) return item;
    T created{};
    if constexpr (std::is_pointer_v<OnCreate>) {
        if (onCreate) onCreate(created);
    } else {
        onCreate(created);
    }
    list.push_back(std::move(created));
    return list.back();
}

template <class T, class Action>
void ForEach(const std::vector<T>& array, Action&& action) {
    for (const T& item : array)
        action(item);
}

template <class T, std::predicate<const T&> P>
std::vector<T> Filter(const std::vector<T>& array, P&& filterFunc) {
    std::vector<T> kept;
    for (const T& item : array)
        if (filterFunc(item)) kept.push_back(item);
    return kept;
}

template <class T>
std::vector<T> Append(const std::vector<T>& array, const T& value) {
    std::vector<T> longer;
    longer.reserve(array.size() + 1);
    longer.insert(longer.end(), array.begin(), array.end());
    longer.push_back(value);
    return longer;
}

template <class T>
std::vector<T> Concat(const std::vector<T>& x, const std::vector<T>& y) {
    std::vector<T> both = x;
    both.insert(both.end(), y.begin(), y.end());
    return both;
}

/// Each item's own clone.
template <class T>
    requires requires(const T& item) {
        { item.Clone() } -> std::convertible_to<T>;
    }
std::vector<T> Clone(const std::vector<T>& array) {
    std::vector<T> clones;
    clones.reserve(array.size());
    for (const T& item : array)
        clones.push_back(item.Clone());
    return clones;
}

/// Sorts in place by descending key, each key computed once; equal keys keep their order.
template <class T, class KeySelector, class Comparer = std::compare_three_way>
std::vector<T>& FastOrderByDescending(std::vector<T>& arr, KeySelector&& keySelector, Comparer comparer = {}) {
    using Key = std::decay_t<decltype(keySelector(arr.front()))>;
    std::vector<Key> keys;
    keys.reserve(arr.size());
    for (const T& item : arr)
        keys.push_back(keySelector(item));
    size_t n = arr.size();
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t j = 0; j + 1 < n; ++j)
            if (comparer(keys[j], keys[j + 1]) < 0) {
                std::swap(arr[j], arr[j + 1]);
                std::swap(keys[j], keys[j + 1]);
            }
    return arr;
}

/// The items' texts with the separator between neighbours; `empty` when there are none.
template <class T>
std::string ToCsvString(const std::vector<T>& list, std::string_view separator = ", ", std::string_view empty = "") {
    if (list.empty()) return std::string(empty);
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += separator;
        text += fmt::format("{}", list[i]);
    }
    return text;
}

} // namespace ListAndArrayExtensions
} // namespace octolane
