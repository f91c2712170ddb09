#include "engine/core/engine_object.h"

#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/core/reflection.h"
#include "engine/core/run.h"

namespace engine {
namespace {

// Generations count for the whole process, so that a handle of an earlier run never finds an object of a later one.
uint32_t nextGeneration = 1;

} // namespace

uint32_t ObjectTable::NextGeneration() { return nextGeneration++; }

ObjectHandle ObjectTable::Register(EngineObject& object) {
    Table& t = table.Get();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
        // Room for every slot to come free, so that the objects that go in play, however many at once, cost nothing.
        t.freeSlots.reserve(t.slots.capacity());
    }
    t.slots[slot].object = &object;
    ++t.live;
    return {slot, t.slots[slot].generation};
}

void ObjectTable::Unregister(ObjectHandle handle) {
    Table& t = table.Get();
    if (handle.slot == 0 || handle.slot >= t.slots.size()) return;
    Slot& slot = t.slots[handle.slot];
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    slot.generation = NextGeneration();
    t.freeSlots.push_back(handle.slot);
    --t.live;
}

void* EngineObject::operator new(size_t bytes) { return BlockRecycler::Allocate(bytes); }

void EngineObject::operator delete(void* object, size_t bytes) noexcept { BlockRecycler::Release(object, bytes); }

EngineObject::EngineObject() : handle(ObjectTable::Register(*this)) {}

EngineObject::~EngineObject() { ObjectTable::Unregister(handle); }

void ObjectTable::Retire(EngineObject& object) { Unregister(object.handle); }

const TypeInfo& EngineObject::FindType() const {
    type = &TypeRegistry::ForObject(*this);
    return *type;
}

} // namespace engine
