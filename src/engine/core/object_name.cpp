/*
 * Changes a name without touching the objects that share it: a sole user's text is rewritten in
 * place, while a shared one is left to its other users.
 */
#include "engine/core/object_name.h"

#include <new>

#include "engine/core/block_recycler.h"

namespace engine {

const std::string& ObjectName::Empty() {
    static const std::string empty;
    return empty;
}

void ObjectName::SetText(std::string_view value) {
    if (shared && shared->users == 1) {
        shared->text.assign(value);
        return;
    }
    Leave();
    // Cleared before the allocation, so that a throw leaves the name empty.
    shared = nullptr;
    if (value.empty()) return;
    void* block = BlockRecycler::Allocate(sizeof(Shared));
    try {
        shared = new (block) Shared{std::string(value)};
    } catch (...) {
        BlockRecycler::Release(block, sizeof(Shared));
        throw;
    }
}

void ObjectName::Free() {
    shared->~Shared();
    BlockRecycler::Release(shared, sizeof(Shared));
    shared = nullptr;
}

} // namespace engine
