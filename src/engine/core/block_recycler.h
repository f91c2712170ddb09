#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

/// Keeps the memory of small objects that play makes and ends again and again (routine frames, tween properties)
/// for the next object of about the same size, so that frames of play, once warm, cost the heap nothing. Sizes are
/// kept in classes: steps of 16 bytes up to 128, then four classes to each doubling, up to 2 KiB. A class takes
/// part through its own operator new and delete, a container through RecyclingAllocator. Blocks are kept per thread
/// (those left by a thread that ends go to the next restock); under the address sanitizer a kept block is poisoned
/// until it is handed out again, so that a use after its end is caught.
namespace BlockRecycler {

void* Allocate(size_t bytes);
/// Takes back a block from Allocate, given the same size.
void Release(void* block, size_t bytes) noexcept;
/// Tops every class up to a few waiting blocks, and more for a class of which many are in use. Called as a scene has
/// loaded, so that the first objects of a size that play makes (a routine, a tween or an effect's parts more at once
/// than the load made) find their room.
void Restock();

} // namespace BlockRecycler

/// Gives a container the recycler's blocks, so that the short lists of objects made and ended in play (an object's
/// children, a body's parts) take the room that the lists of the ones gone have left.
template <class T>
struct RecyclingAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;
    static constexpr size_t ItemBytes = sizeof(T); // NOLINT(bugprone-sizeof-expression): items may be pointers

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {} // NOLINT(google-explicit-constructor)

    T* allocate(size_t count) { return static_cast<T*>(BlockRecycler::Allocate(count * ItemBytes)); }
    void deallocate(T* items, size_t count) noexcept {
        BlockRecycler::Release(static_cast<void*>(items), count * ItemBytes);
    }

    template <class U>
    friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator<U>&) {
        return true;
    }
};

template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

} // namespace engine
