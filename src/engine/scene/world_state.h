#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine_object.h"
#include "engine/scene/phase.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

/// A per-frame callback list, ordered by priority and then creation. Changes made while it is walked take effect
/// when the walk ends, so that one pass sees the list as it stood.
class PhaseList {
public:
    void Add(Component& component);
    void Remove(Component& component);

    template <class F>
    void Walk(F&& visit) {
        ++walking;
        for (size_t i = 0; i < entries.size(); ++i) {
            Component* component = entries[i].component;
            if (component) visit(*component);
        }
        if (--walking == 0) Settle();
    }

    size_t Count() const { return entries.size() + added.size(); }

private:
    struct Entry {
        Component* component = nullptr;
        double priority = 0;
        uint64_t sequence = 0;
        bool operator<(const Entry& other) const {
            return priority != other.priority ? priority < other.priority : sequence < other.sequence;
        }
    };

    void Insert(const Entry& entry);
    void Settle();

    std::vector<Entry> entries;
    std::vector<Entry> added;
    int walking = 0;
    bool hasRemovals = false;
};

/// A component that a pass is to visit, with the handle that tells whether it is still there when the pass gets to it.
struct Visit {
    Component* component = nullptr;
    ObjectHandle handle;

    bool StillThere() const { return ObjectTable::Find(handle) == component; }
};

/// A visit with what orders it, read once: a sort's comparisons would otherwise ask each component for its class and
/// the class for its priority over and over, which for a level's thousands of components is most of waking them.
struct OrderedVisit {
    double priority = 0;
    uint64_t sequence = 0;
    Visit visit;

    bool operator<(const OrderedVisit& other) const {
        return priority != other.priority ? priority < other.priority : sequence < other.sequence;
    }
};

struct WorldState {
    static constexpr size_t ExpectedQueued = 64; ///< Room made up front, so that the first in play cost nothing.

    WorldState() {
        for (auto* queue : {&startQueue, &destroyQueue, &spareQueue})
            queue->reserve(ExpectedQueued);
        spareDue.reserve(ExpectedQueued);
    }

    std::vector<std::unique_ptr<Scene>> scenes;
    int activeScene = 0;
    int keptScene = 0;
    int nextSceneHandle = 1;
    uint64_t nextSequence = 1;
    uint64_t parentChanges = 0;

    PhaseList frame, lateFrame, physicsStep, willRender, focus, pause, quit;
    std::vector<ObjectHandle> startQueue;
    std::vector<ObjectHandle> destroyQueue;
    /// Room lent to the passes over the queues, so that waiting or destroyed objects cost no allocation a frame.
    std::vector<ObjectHandle> spareQueue;
    std::vector<Component*> spareDue;
    std::vector<std::unique_ptr<EngineObject>> graveyard;
    std::vector<std::vector<Visit>> spareLists; ///< The lists of passes that have ended, for the next ones.
    std::vector<OrderedVisit> ordering;         ///< A sort's room, which a level's load makes for spawning in play.
    std::map<Stage, std::vector<std::function<void()>>> hooks;
    bool tornDown = false;
};

} // namespace engine
