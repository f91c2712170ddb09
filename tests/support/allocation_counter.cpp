/*
 * Replaces the global operator new and delete with malloc and free, and counts calls to new on a
 * thread while a CountedAllocations lives there.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int counting = 0;
thread_local int64_t allocations = 0;

} // namespace

void* operator new(size_t size) {
    if (counting > 0) ++allocations;
    // malloc may return null for zero bytes, which would look like a failure, while new must
    // return a valid pointer.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }

namespace engine::testing {

CountedAllocations::CountedAllocations() {
    // Only the outermost scope resets the count; a nested one goes on with it.
    if (counting++ == 0) allocations = 0;
}

CountedAllocations::~CountedAllocations() { --counting; }

int64_t CountedAllocations::Count() const { return allocations; }

} // namespace engine::testing
