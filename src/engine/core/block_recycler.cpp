#include "engine/core/block_recycler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <mutex>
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

constexpr size_t Granule = 16;     ///< Bytes; small sizes are kept in steps of this.
constexpr size_t FinestUpTo = 128; ///< Bytes; above this each doubling of size has a few classes.
constexpr size_t ClassesPerDouble = 4;
constexpr size_t LargestKept = 2048; ///< Bytes; larger blocks come from the heap and go back to it.
constexpr size_t FineClasses = FinestUpTo / Granule;
constexpr size_t FineBits = 7; ///< log2 of FinestUpTo.
constexpr size_t ClassCount = FineClasses + ((std::bit_width(LargestKept) - 1) - FineBits) * ClassesPerDouble;
/// Blocks that a restock leaves waiting in every class: enough for the few more objects of a kind that play makes
/// than the load before it did.
constexpr size_t StockedBlocks = 32;
/// A restock leaves waiting, besides, one block for so many of a class in use: play makes objects of a size in
/// proportion to those its level holds (a train of many wagons starts a routine and a tween for each as one joins),
/// and the busiest level measured made an eleventh more at its peak than its load left in use.
constexpr size_t InUsePerStockedBlock = 8;
/// Bytes of the slabs that blocks are cut from, a few at a time: objects made one after another then lie one after
/// another, with no heap header between them, and a pass over them walks memory in order.
constexpr size_t SlabBytes = 4096;
/// Bytes; a slab starts on a cache line, so that a block whose size is a whole number of lines fills its lines alone.
[[maybe_unused]] constexpr size_t CacheLine = 64;

struct FreeBlock {
    FreeBlock* next = nullptr;
};

// Trivially destructible, so that a block released while the thread's statics are going finds its shelf still there.
thread_local std::array<FreeBlock*, ClassCount> shelves{};
/// Blocks of each class handed out and not yet taken back on this thread; a block released on another thread than
/// the one it came from leaves the count off by one, which only the size of the next restock feels.
thread_local std::array<ptrdiff_t, ClassCount> inUse{};

/// Blocks that threads left on their shelves as they ended, waiting for the next restock to take them in.
struct LeftBehind {
    std::mutex lock;
    std::array<FreeBlock*, ClassCount> shelves{};
};

// Never destroyed, so that a thread that ends while the program's statics are going still finds it.
LeftBehind& Left() {
    static auto* left = new LeftBehind;
    return *left;
}

/// Hands the blocks of a thread's shelves on as the thread ends, so that the blocks a short-lived thread made or
/// took back are kept for others rather than lost with it.
struct ShelfHandOver {
    ShelfHandOver() = default;
    ShelfHandOver(const ShelfHandOver&) = delete;
    ShelfHandOver& operator=(const ShelfHandOver&) = delete;
    ~ShelfHandOver() {
        LeftBehind& left = Left();
        std::scoped_lock guard(left.lock);
        for (size_t shelf = 0; shelf < ClassCount; ++shelf)
            while (FreeBlock* block = shelves[shelf]) {
                shelves[shelf] = block->next;
                block->next = left.shelves[shelf];
                left.shelves[shelf] = block;
            }
    }
};

// Made on the thread's first shelving; a block shelved while the thread's statics are going stays with the thread.
void HandOverAtThreadEnd() { thread_local ShelfHandOver handOver; }

// Takes in the blocks that ended threads left, before any new ones are cut.
void TakeInLeftBehind() {
    LeftBehind& left = Left();
    std::scoped_lock guard(left.lock);
    for (size_t shelf = 0; shelf < ClassCount; ++shelf)
        while (FreeBlock* block = left.shelves[shelf]) {
            left.shelves[shelf] = block->next;
            block->next = shelves[shelf];
            shelves[shelf] = block;
        }
}

bool IsKept(size_t bytes) { return bytes > 0 && bytes <= LargestKept; }

// Sizes are kept in classes rather than one by one, so that objects of nearly the same size (two tweens, two
// routines) share their blocks, and a few blocks stocked ahead in each class serve sizes that play meets first.
size_t ClassOf(size_t bytes) {
    if (bytes <= FinestUpTo) return (bytes - 1) / Granule;
    const size_t doubling = std::bit_width(bytes - 1) - 1; // 2^doubling < bytes <= 2^(doubling + 1)
    const size_t step = size_t{1} << (doubling - 2);
    const size_t within = (bytes - (size_t{1} << doubling) - 1) / step;
    return FineClasses + (doubling - FineBits) * ClassesPerDouble + within;
}

size_t ClassSize(size_t shelf) {
    if (shelf < FineClasses) return (shelf + 1) * Granule;
    const size_t doubling = FineBits + (shelf - FineClasses) / ClassesPerDouble;
    const size_t within = (shelf - FineClasses) % ClassesPerDouble;
    return (size_t{1} << doubling) + (within + 1) * (size_t{1} << (doubling - 2));
}

size_t BlockSize(size_t bytes) { return ClassSize(ClassOf(bytes)); }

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

void Shelve(void* block, size_t shelf) {
    HandOverAtThreadEnd();
    shelves[shelf] = new (block) FreeBlock{shelves[shelf]};
    Poison(block, ClassSize(shelf));
}

size_t BlocksPerSlab(size_t shelf) { return std::max<size_t>(1, SlabBytes / ClassSize(shelf)); }

// Cuts a slab into blocks of the class and shelves them from the back, so that they are handed out in address order;
// the first is kept for the caller. Slabs are never given back, as the blocks they hold are kept. The heap's
// plain form is asked, with room to start on a line, so that counts of allocations see every slab. Under the address
// sanitizer each block of the slab is a heap block of its own, whose guard zones catch a write past its end; a class
// that runs dry is still given a slab's worth at once, so that play meets the heap as seldom as in the other builds.
void* CutSlab(size_t shelf) {
    const size_t size = ClassSize(shelf);
    const size_t count = BlocksPerSlab(shelf);
#ifdef OCTOLANE_POISON_KEPT_BLOCKS
    for (size_t i = count; i-- > 1;)
        Shelve(::operator new(size), shelf);
    return ::operator new(size);
#else
    size_t space = count * size + CacheLine - __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    void* room = ::operator new(space);
    auto* slab = static_cast<char*>(std::align(CacheLine, count * size, room, space));
    for (size_t i = count; i-- > 1;)
        Shelve(slab + i * size, shelf);
    return slab;
#endif
}

/// Blocks a restock leaves waiting in the class.
size_t StockFor(size_t shelf) {
    const auto used = static_cast<size_t>(std::max<ptrdiff_t>(inUse[shelf], 0));
    return std::max(StockedBlocks, used / InUsePerStockedBlock);
}

} // namespace

void* BlockRecycler::Allocate(size_t bytes) {
    if (!IsKept(bytes)) return ::operator new(bytes);
    ++inUse[ClassOf(bytes)];
    FreeBlock*& shelf = shelves[ClassOf(bytes)];
    if (FreeBlock* block = shelf) {
        Unpoison(block, BlockSize(bytes));
        shelf = block->next;
        return block;
    }
    return CutSlab(ClassOf(bytes));
}

void BlockRecycler::Release(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (!IsKept(bytes)) {
        ::operator delete(block);
        return;
    }
    --inUse[ClassOf(bytes)];
    Shelve(block, ClassOf(bytes));
}

void BlockRecycler::Restock() {
    TakeInLeftBehind();
    for (size_t shelf = 0; shelf < ClassCount; ++shelf) {
        const size_t stock = StockFor(shelf);
        size_t waiting = 0;
        for (const FreeBlock* block = shelves[shelf]; block && waiting < stock; block = block->next)
            ++waiting;
        for (; waiting < stock; waiting += BlocksPerSlab(shelf))
            Shelve(CutSlab(shelf), shelf);
    }
}

} // namespace engine
