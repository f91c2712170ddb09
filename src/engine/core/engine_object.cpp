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
        slot = static_cast<uint32_t>(t.objects.size());
        t.objects.push_back(nullptr);
        t.generations.push_back(NextGeneration());
        // Room for every slot to come free, so that the objects that go in play, however many at once, cost nothing.
        t.freeSlots.reserve(t.objects.capacity());
    }
    t.objects[slot] = &object;
    ++t.live;
    return {slot, t.generations[slot]};
}

void ObjectTable::Unregister(ObjectHandle handle) {
    Table& t = table.Get();
    if (handle.slot == 0 || handle.slot >= t.objects.size()) return;
    if (t.generations[handle.slot] != handle.generation) return;
    t.objects[handle.slot] = nullptr;
    t.generations[handle.slot] = NextGeneration();
    t.freeSlots.push_back(handle.slot);
    --t.live;
}

void* EngineObject::operator new(size_t bytes) { return BlockRecycler::Allocate(bytes); }

void EngineObject::operator delete(void* object, size_t bytes) noexcept { BlockRecycler::Release(object, bytes); }

EngineObject::EngineObject() : handle(ObjectTable::Register(*this)) {}

EngineObject::~EngineObject() {
    if (!retired) ObjectTable::Unregister(handle);
}

void ObjectTable::Retire(EngineObject& object) {
    Unregister(object.handle);
    object.retired = true;
}

const TypeInfo& EngineObject::FindType() const {
    type = &TypeRegistry::ForObject(*this);
    return *type;
}

} // namespace engine
