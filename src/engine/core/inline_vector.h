#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/block_recycler.h"

namespace engine {

/// A vector that keeps its first N elements inside itself, so that the short lists of which a scene is made (an
/// object's components, a tween's properties) cost no allocation of their own. Longer lists take their room from
/// the recycler. It does not copy; a move takes over the other's block, or moves its elements out of its inside.
template <class T, size_t N>
class InlineVector {
public:
    InlineVector() = default;
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;
    InlineVector(InlineVector&& other) noexcept { TakeFrom(other); }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this == &other) return *this;
        clear();
        Release();
        items = reinterpret_cast<T*>(storage);
        capacity = N;
        TakeFrom(other);
        return *this;
    }
    ~InlineVector() {
        clear();
        Release();
    }

    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    T* data() { return items; }
    const T* data() const { return items; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](size_t index) { return items[index]; }
    const T& operator[](size_t index) const { return items[index]; }
    T& back() { return items[count - 1]; }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (count == capacity) Grow(capacity * 2);
        T* placed = std::construct_at(items + count, std::forward<Args>(args)...);
        ++count;
        return *placed;
    }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    /// Removes the element and closes the gap, keeping the order of the others; returns where the next one now is.
    T* erase(T* position) {
        std::move(position + 1, end(), position);
        std::destroy_at(items + --count);
        return position;
    }

    void clear() {
        std::destroy(begin(), end());
        count = 0;
    }

    void reserve(size_t wanted) {
        if (wanted > capacity) Grow(wanted);
    }

private:
    static_assert(std::is_nothrow_move_constructible_v<T>);
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    // Expects this one empty and inline.
    void TakeFrom(InlineVector& other) noexcept {
        if (other.IsInline()) {
            std::uninitialized_move(other.begin(), other.end(), items);
            count = other.count;
            other.clear();
            return;
        }
        items = std::exchange(other.items, reinterpret_cast<T*>(other.storage));
        count = std::exchange(other.count, 0);
        capacity = std::exchange(other.capacity, N);
    }

    bool IsInline() const { return static_cast<const void*>(items) == static_cast<const void*>(storage); }

    void Grow(size_t wanted) {
        T* grown = static_cast<T*>(BlockRecycler::Allocate(wanted * sizeof(T)));
        std::uninitialized_move(begin(), end(), grown);
        std::destroy(begin(), end());
        Release();
        items = grown;
        capacity = wanted;
    }

    void Release() {
        if (!IsInline()) BlockRecycler::Release(items, capacity * sizeof(T));
    }

    alignas(T) std::byte storage[N * sizeof(T)];
    T* items = reinterpret_cast<T*>(storage);
    size_t count = 0;
    size_t capacity = N;
};

} // namespace engine
