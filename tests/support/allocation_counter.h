#pragma once

#include <cstdint>

namespace engine::testing {

/// Counts the heap allocations made on this thread while it lives. The binaries that link it replace the global
/// operator new; outside a counted scope that is plain malloc and free.
class CountedAllocations {
public:
    CountedAllocations();
    ~CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;

    int64_t Count() const;
};

} // namespace engine::testing
