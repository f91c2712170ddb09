#pragma once

#include <cstddef>

namespace engine {

/// Keeps the memory of small objects that play makes and ends again and again (routine frames, tween properties)
/// for the next object of the same size, so that frames of play, once warm, cost the heap nothing. A class takes
/// part through its own operator new and delete. Blocks are kept per thread for the thread's life; under the
/// address sanitizer a kept block is poisoned until it is handed out again, so that a use after its end is caught.
namespace BlockRecycler {

void* Allocate(size_t bytes);
/// Takes back a block from Allocate, given the same size.
void Release(void* block, size_t bytes) noexcept;

} // namespace BlockRecycler

} // namespace engine
