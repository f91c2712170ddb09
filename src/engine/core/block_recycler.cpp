#include "engine/core/block_recycler.h"

#include <array>
#include <new>

namespace engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OCTOLANE_BLOCKS_TO_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define OCTOLANE_BLOCKS_TO_HEAP 1
#endif

constexpr size_t Granule = 16;       ///< Bytes; sizes are kept in steps of this.
constexpr size_t LargestKept = 2048; ///< Bytes; larger blocks come from the heap and go back to it.
constexpr size_t ShelfCount = LargestKept / Granule;

struct FreeBlock {
    FreeBlock* next = nullptr;
};

// Trivially destructible, so that a block released while the thread's statics are going finds its shelf still there.
thread_local std::array<FreeBlock*, ShelfCount> shelves{};

bool IsKept(size_t bytes) {
#ifdef OCTOLANE_BLOCKS_TO_HEAP
    (void)bytes;
    return false;
#else
    return bytes > 0 && bytes <= LargestKept;
#endif
}

size_t ShelfOf(size_t bytes) { return (bytes - 1) / Granule; }

} // namespace

void* BlockRecycler::Allocate(size_t bytes) {
    if (!IsKept(bytes)) return ::operator new(bytes);
    FreeBlock*& shelf = shelves[ShelfOf(bytes)];
    if (FreeBlock* block = shelf) {
        shelf = block->next;
        return block;
    }
    return ::operator new((ShelfOf(bytes) + 1) * Granule);
}

bool BlockRecycler::KeepsBlocks() { return IsKept(1); }

void BlockRecycler::Release(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (!IsKept(bytes)) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& shelf = shelves[ShelfOf(bytes)];
    shelf = new (block) FreeBlock{shelf};
}

} // namespace engine
