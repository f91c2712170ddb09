#include "engine/core/engine_object.h"

#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/run.h"

namespace engine {
namespace {

// Generations count for the whole process, so that a handle of an earlier run never finds an object of a later one.
uint32_t nextGeneration = 1;

struct Slot {
    EngineObject* object = nullptr;
    uint32_t generation = nextGeneration++;
};

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1); // slot 0 stays empty so that a zero handle finds nothing
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

RunLocal<Table> table;

} // namespace

ObjectHandle ObjectTable::Register(EngineObject& object) {
    Table& t = table.Get();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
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
    slot.generation = nextGeneration++;
    t.freeSlots.push_back(handle.slot);
    --t.live;
}

EngineObject* ObjectTable::Find(ObjectHandle handle) {
    Table& t = table.Get();
    if (handle.slot == 0 || handle.slot >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t ObjectTable::LiveCount() { return table.Get().live; }

EngineObject::EngineObject() : handle(ObjectTable::Register(*this)) {}

EngineObject::~EngineObject() { ObjectTable::Unregister(handle); }

void ObjectTable::Retire(EngineObject& object) { Unregister(object.handle); }

const TypeInfo& EngineObject::Type() const {
    if (!type) type = &TypeRegistry::ForObject(*this);
    return *type;
}

} // namespace engine
