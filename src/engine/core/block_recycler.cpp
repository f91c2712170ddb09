#include "engine/core/block_recycler.h"

#include <array>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OCTOLANE_POISON_KEPT_BLOCKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define OCTOLANE_POISON_KEPT_BLOCKS 1
#endif
#ifdef OCTOLANE_POISON_KEPT_BLOCKS
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

constexpr size_t Granule = 16;       ///< Bytes; sizes are kept in steps of this.
constexpr size_t LargestKept = 2048; ///< Bytes; larger blocks come from the heap and go back to it.
constexpr size_t ShelfCount = LargestKept / Granule;

struct FreeBlock {
    FreeBlock* next = nullptr;
};

// Trivially destructible, so that a block released while the thread's statics are going finds its shelf still there.
thread_local std::array<FreeBlock*, ShelfCount> shelves{};

bool IsKept(size_t bytes) { return bytes > 0 && bytes <= LargestKept; }

size_t ShelfOf(size_t bytes) { return (bytes - 1) / Granule; }
size_t BlockSize(size_t bytes) { return (ShelfOf(bytes) + 1) * Granule; }

// Under the address sanitizer a kept block is poisoned while it waits, past the link to the next one (which the
// leak checker must still read), so that a use after its release is caught as it would be on the heap.
void Poison([[maybe_unused]] void* block, [[maybe_unused]] size_t size) {
#ifdef OCTOLANE_POISON_KEPT_BLOCKS
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(FreeBlock), size - sizeof(FreeBlock));
#endif
}

void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] size_t size) {
#ifdef OCTOLANE_POISON_KEPT_BLOCKS
    ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(FreeBlock), size - sizeof(FreeBlock));
#endif
}

} // namespace

void* BlockRecycler::Allocate(size_t bytes) {
    if (!IsKept(bytes)) return ::operator new(bytes);
    FreeBlock*& shelf = shelves[ShelfOf(bytes)];
    if (FreeBlock* block = shelf) {
        Unpoison(block, BlockSize(bytes));
        shelf = block->next;
        return block;
    }
    return ::operator new(BlockSize(bytes));
}

void BlockRecycler::Release(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (!IsKept(bytes)) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& shelf = shelves[ShelfOf(bytes)];
    shelf = new (block) FreeBlock{shelf};
    Poison(block, BlockSize(bytes));
}

} // namespace engine
