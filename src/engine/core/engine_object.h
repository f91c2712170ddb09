#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_name.h"
#include "engine/core/run.h"

namespace engine {

class TypeInfo;

/// The address of an engine object that outlives it: a slot in the object table and the generation that the slot had
/// when the object took it. A destroyed object's slot gets a new generation, so old handles find nothing.
struct ObjectHandle {
    uint32_t slot = 0; ///< 0 is never a live object.
    uint32_t generation = 0;

    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

/// Base of everything that a Ref can keep: scene objects, components and assets. The engine owns every engine
/// object; game code never deletes one, and reaches it only for one call (`T&`) or through a Ref.
class EngineObject {
public:
    EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    // Recycled, so that objects spawned in play take the memory of those destroyed before them.
    static void* operator new(size_t bytes);
    static void operator delete(void* object, size_t bytes) noexcept;

    ObjectHandle Handle() const { return handle; }

    const std::string& Name() const { return name.Text(); }
    void SetName(std::string_view value) { name.SetText(value); }
    /// Takes the other's name without a copy of its text: what a copy of an object does.
    void ShareName(const EngineObject& other) { name = other.name; }

    /// The reflected class of the object, found once from its run-time type.
    const TypeInfo& Type() const { return type ? *type : FindType(); }

    /// True from the call to Destroy until the object is released at the frame's end.
    bool IsDestroying() const { return destroying; }

protected:
    /// Marks the object as going; the owner releases it later. Used by the scene and the asset store.
    void MarkDestroying() { destroying = true; }

    friend class ObjectTable;
    friend class Lifecycle;
    friend class Assets;
    friend class SceneObject; // knows the class of what it makes, and spares Type() its lookup
    friend void Destroy(EngineObject& object);
    friend void DestroyImmediate(EngineObject& object);

private:
    const TypeInfo& FindType() const;

    ObjectHandle handle;
    ObjectName name;
    mutable const TypeInfo* type = nullptr;
    bool destroying = false;
    bool retired = false; ///< Its handle already finds nothing, so that its end need not ask the table again.
};

/// The table that maps handles to live objects. Its state belongs to a run.
class ObjectTable {
public:
    /// Every Ref goes through here, so it is kept inline and short.
    static EngineObject* Find(ObjectHandle handle) {
        const Table& t = table.Get();
        if (handle.slot >= t.generations.size()) return nullptr;
        return t.generations[handle.slot] == handle.generation ? t.objects[handle.slot] : nullptr;
    }
    /// Whether the handle's object is live: what an event asks of each receiver, from the generations alone, which
    /// are packed tighter than the objects.
    static bool IsLive(ObjectHandle handle) {
        const Table& t = table.Get();
        return handle.slot < t.generations.size() && t.generations[handle.slot] == handle.generation;
    }

    /// Number of live engine objects, for leak checks.
    static size_t LiveCount() { return table->live; }

    /// Makes every handle of the object find nothing from now on, while its memory lives on until the frame's end.
    static void Retire(EngineObject& object);

private:
    friend class EngineObject;

    // A slot's object and generation lie in two lists, by slot. Slot 0 never holds an object, and its generation is
    // none that a handle is given, so that a zero handle finds nothing.
    struct Table {
        std::vector<EngineObject*> objects = std::vector<EngineObject*>(1);
        std::vector<uint32_t> generations = std::vector<uint32_t>(1, NextGeneration());
        std::vector<uint32_t> freeSlots;
        size_t live = 0;
    };

    static ObjectHandle Register(EngineObject& object);
    static void Unregister(ObjectHandle handle);
    static uint32_t NextGeneration();

    static inline RunLocal<Table> table;
};

} // namespace engine
