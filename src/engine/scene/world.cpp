/*
 * Drives scene objects and components through creation, waking, enabling, starting, per-frame
 * calls and destruction, and owns the scenes that hold them. The functions share one WorldState,
 * with the scenes, the phase lists, the start and destroy queues and the graveyard. Objects placed
 * by Adopt or BringUp get their activity flags from Propagate; then their components wake and
 * enable in priority order, which enters them in the phase lists and the start queue that the
 * frame functions work through. Destruction retires handles and parks removed objects in the
 * graveyard, so pointers held by a running pass stay readable until the graveyard is cleared.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/block_recycler.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world_state.h"

namespace engine {
namespace {

RunLocal<WorldState> world;

// The constant exists for the side effect of its initializer, which registers Teardown while
// statics are initialized.
const bool endsWithTheRun = (Run::AddEndHook(&World::Teardown), true);

double PriorityOf(const Component& component) { return component.Type().Priority(); }

// Parents are visited before their children. The child list is fetched and indexed anew on each
// turn, because a visit may run callbacks that change it, which would invalidate an iterator.
template <class F>
void ForEachInTree(SceneObject& root, F&& visit) {
    visit(root);
    for (size_t i = 0; i < root.Children().size(); ++i)
        ForEachInTree(*root.Children()[i], visit);
}

// The list of a pass, lent by the world and given back when the pass ends, so that spawning in play reuses the same
// memory. A pass that begins inside another's callbacks gets a list of its own.
class PassList {
public:
    PassList() {
        std::vector<std::vector<Visit>>& spare = world->spareLists;
        if (spare.empty()) return;
        visits = std::move(spare.back());
        spare.pop_back();
    }
    ~PassList() {
        // Clearing keeps the capacity, which is what makes the returned list worth lending again.
        visits.clear();
        world->spareLists.push_back(std::move(visits));
    }
    PassList(const PassList&) = delete;
    PassList& operator=(const PassList&) = delete;

    std::vector<Visit>& operator*() { return visits; }
    std::vector<Visit>* operator->() { return &visits; }

private:
    std::vector<Visit> visits;
};

void AppendComponentsInTree(SceneObject& root, std::vector<Visit>& visits) {
    ForEachInTree(root, [&](SceneObject& object) {
        // Nothing is called back while the list is built, so the component list cannot change
        // under this loop.
        for (const auto& component : object.Components())
            visits.push_back({component.get(), component->Handle()});
    });
}

// The lower priority value runs first, and creation order breaks ties: priority -10 with sequence
// 9 comes before priority 0 with sequence 3, which comes before priority 0 with sequence 5.
bool RunsBefore(const Component& a, const Component& b) {
    double pa = PriorityOf(a), pb = PriorityOf(b);
    return pa != pb ? pa < pb : a.Sequence() < b.Sequence();
}

// Whether the visits already come in the order of priority and creation, each component's class asked once.
bool InPriorityOrder(const std::vector<Visit>& visits) {
    OrderedVisit last;
    for (size_t i = 0; i < visits.size(); ++i) {
        const Component& c = *visits[i].component;
        OrderedVisit next{PriorityOf(c), c.Sequence(), visits[i]};
        // The first visit has no predecessor to compare with, so an empty list or a list of one
        // counts as ordered.
        if (i > 0 && next < last) return false;
        last = next;
    }
    return true;
}

// A tree's components come in the order they were made, which is mostly the order of priority already: a spawned
// copy of a template then costs one pass and no sort.
void SortByPriority(std::vector<Visit>& visits) {
    if (InPriorityOrder(visits)) return;
    // One scratch list serves the whole world. That works because no callback runs between filling
    // it and copying the visits back, so two sorts cannot overlap.
    std::vector<OrderedVisit>& ordered = world->ordering;
    ordered.clear();
    for (const Visit& visit : visits)
        ordered.push_back({PriorityOf(*visit.component), visit.component->Sequence(), visit});
    std::sort(ordered.begin(), ordered.end());
    for (size_t i = 0; i < visits.size(); ++i)
        visits[i] = ordered[i].visit;
}

void SortByPriority(std::vector<Component*>& components) {
    auto before = [](const Component* a, const Component* b) { return RunsBefore(*a, *b); };
    if (!std::is_sorted(components.begin(), components.end(), before))
        std::sort(components.begin(), components.end(), before);
}

// A retired component's handle no longer leads back to it. The reference itself must still point
// at existing memory, which the graveyard provides for components removed during a pass.
bool Alive(const Component& component) { return ObjectTable::Find(component.Handle()) == &component; }

} // namespace

void PhaseList::Insert(const Entry& entry) {
    // The upper bound places a new entry behind any that compare equal, so the list stays sorted
    // without a full sort.
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry), entry);
}

void PhaseList::Add(Component& component) {
    Entry entry{&component, PriorityOf(component), component.Sequence()};
    // During a walk the entry waits in the second list, so that the walked entries neither shift
    // nor reallocate; Settle merges it in later.
    if (walking > 0)
        added.push_back(entry);
    else
        Insert(entry);
}

void PhaseList::Remove(Component& component) {
    // A component enabled and disabled again within one walk is still waiting here, and would be
    // inserted by Settle if it stayed.
    std::erase_if(added, [&](const Entry& e) { return e.component == &component; });
    // The search key is rebuilt from the component, so its priority and sequence must not change
    // while it is listed, or the entry would not be found.
    Entry key{&component, PriorityOf(component), component.Sequence()};
    auto found = std::lower_bound(entries.begin(), entries.end(), key);
    for (; found != entries.end() && !(key < *found); ++found) {
        if (found->component != &component) continue;
        if (walking > 0) {
            // Only the pointer is cleared. The slot keeps its key, so the entries stay sorted for
            // later searches, and nothing moves under the walk; Settle erases the slot.
            found->component = nullptr;
            hasRemovals = true;
        } else {
            entries.erase(found);
        }
        return;
    }
}

// Both steps move entries, so this belongs after the last walk has ended. Emptied slots go first,
// then the waiting entries are inserted at their sorted places.
void PhaseList::Settle() {
    if (hasRemovals) std::erase_if(entries, [](const Entry& e) { return e.component == nullptr; });
    hasRemovals = false;
    for (const Entry& entry : added)
        Insert(entry);
    added.clear();
}

// Lifecycle

namespace {

// The per-frame lists that a component takes part in while it is enabled.
constexpr uint32_t ListedPhases = Phase::Frame | Phase::LateFrame | Phase::PhysicsStep | Phase::WillRender |
                                  Phase::Focus | Phase::Pause | Phase::Quit;

// Reads the class's phase mask, so a callback that the class does not declare costs no virtual
// call and no guard.
bool Overrides(const Component& component, Phase callback) { return HasPhase(component.Type().Phases(), callback); }

// A phase handled here must also be in ListedPhases, or a class with only that phase would return
// early, and in UnregisterPhases, or the list would keep a pointer to a disabled component.
void RegisterPhases(Component& component) {
    WorldState& w = *world;
    uint32_t phases = component.Type().Phases();
    if ((phases & ListedPhases) == 0) return;
    if (HasPhase(phases, Phase::Frame)) w.frame.Add(component);
    if (HasPhase(phases, Phase::LateFrame)) w.lateFrame.Add(component);
    if (HasPhase(phases, Phase::PhysicsStep)) w.physicsStep.Add(component);
    if (HasPhase(phases, Phase::WillRender)) w.willRender.Add(component);
    if (HasPhase(phases, Phase::Focus)) w.focus.Add(component);
    if (HasPhase(phases, Phase::Pause)) w.pause.Add(component);
    if (HasPhase(phases, Phase::Quit)) w.quit.Add(component);
}

// What waking and enabling a component of a class may call or register; a class with none of it only has its flags set.
constexpr uint32_t ComingUpPhases = ListedPhases | Phase::Wake | Phase::Enable | Phase::Start;

// Only a class that starts, or that takes part in a phase that waits for the start, goes through the start queue.
bool AwaitsStart(const Component& component) {
    // The frame, late frame and physics walks skip components that have not started, so a class
    // with only a frame callback must pass through the queue too, just to be marked as started.
    // The other listed phases do not test for the start.
    uint32_t phases = component.Type().Phases();
    return HasPhase(phases, Phase::Start) || HasPhase(phases, Phase::Frame) || HasPhase(phases, Phase::LateFrame) ||
           HasPhase(phases, Phase::PhysicsStep);
}

void UnregisterPhases(Component& component) {
    WorldState& w = *world;
    uint32_t phases = component.Type().Phases();
    if ((phases & ListedPhases) == 0) return;
    if (HasPhase(phases, Phase::Frame)) w.frame.Remove(component);
    if (HasPhase(phases, Phase::LateFrame)) w.lateFrame.Remove(component);
    if (HasPhase(phases, Phase::PhysicsStep)) w.physicsStep.Remove(component);
    if (HasPhase(phases, Phase::WillRender)) w.willRender.Remove(component);
    if (HasPhase(phases, Phase::Focus)) w.focus.Remove(component);
    if (HasPhase(phases, Phase::Pause)) w.pause.Remove(component);
    if (HasPhase(phases, Phase::Quit)) w.quit.Remove(component);
}

} // namespace

// Moves a component between states by flags kept on it: one records that it woke, one pairs each
// OnEnable with an OnDisable, one prevents a second entry in the start queue. Each flag is set
// before its callback runs, so a callback that re-enters these functions finds the new state and
// does not repeat the step.
class Lifecycle {
public:
    static void Wake(Component& c) {
        if (c.woke) return;
        c.woke = true;
        if (Overrides(c, Phase::Wake)) World::Guard(c, [&] { c.OnWake(); });
    }

    static void Enable(Component& c) {
        // The first test makes repeated calls harmless. The others are made here because a wake
        // callback may just have disabled, destroyed or deactivated the component.
        if (c.enableCalled || !c.enabled || !Alive(c) || c.IsDestroying() || !c.Object().ActiveInHierarchy()) return;
        c.enableCalled = true;
        // Registered before OnEnable, so that a component that disables itself inside that
        // callback is taken off the lists again.
        RegisterPhases(c);
        // The queued flag and the queue entry both outlast a Disable, so switching a component off
        // and on before its first start does not queue it twice.
        if (!c.started && !c.startQueued && AwaitsStart(c)) {
            c.startQueued = true;
            world->startQueue.push_back(c.Handle());
        }
        if (Overrides(c, Phase::Enable)) World::Guard(c, [&] { c.OnEnable(); });
    }

    static void Disable(Component& c) {
        // A component that was not enabled is in no list and gets no OnDisable, which lets callers
        // pass any component here.
        if (!c.enableCalled) return;
        c.enableCalled = false;
        UnregisterPhases(c);
        if (Overrides(c, Phase::Disable)) World::Guard(c, [&] { c.OnDisable(); });
    }

    static void StopRoutines(const Component& c) {
        if (c.hostedRoutines) RoutineScheduler::StopAll(c);
    }

    static void CallOnDestroy(Component& c) {
        // A component that never woke, such as one on an object that was never active, is not told
        // of its end.
        if (c.woke && Overrides(c, Phase::Destroy)) World::Guard(c, [&] { c.OnDestroy(); });
    }

    // Wakes and enables in the order of priority and file order. A component may deactivate or destroy its object
    // while it wakes; what is no longer live is passed over.
    static void WakeAndEnable(std::vector<Visit>& visits) {
        SortByPriority(visits);
        for (const Visit& visit : visits) {
            if (!visit.StillThere()) continue;
            Component& c = *visit.component;
            if (c.IsDestroying() || !c.Object().ActiveInHierarchy()) continue;
            if ((c.Type().Phases() & ComingUpPhases) == 0) {
                // Nothing is called in between, so nothing can have changed since the tests above.
                c.woke = true;
                // With no phase to register and no callback to make, the flag alone records the
                // enabling, so a later Disable still finds a matching state.
                c.enableCalled = c.enableCalled || c.enabled;
                continue;
            }
            Wake(c);
            // Waking may have destroyed the component, so the visit is tested again before Enable
            // reads it.
            if (visit.StillThere()) Enable(c);
        }
    }

    static void MarkStarted(Component& c) {
        c.started = true;
        c.startQueued = false;
    }

    static void Created(const std::vector<Visit>& visits) {
        // A creation callback may destroy components further down the list, so each one is tested
        // just before its own call.
        for (const Visit& visit : visits)
            if (Overrides(*visit.component, Phase::Created) && visit.StillThere())
                World::Guard(*visit.component, [&] { visit.component->OnCreated(); });
    }

    static void Created(SceneObject& root) {
        PassList visits;
        AppendComponentsInTree(root, *visits);
        Created(*visits);
    }

    static void AfterLoad(SceneObject& root) {
        PassList visits;
        AppendComponentsInTree(root, *visits);
        for (const Visit& visit : *visits)
            if (Overrides(*visit.component, Phase::AfterLoad))
                World::Guard(*visit.component, [&] { visit.component->OnAfterLoad(); });
    }

    // Sets the hierarchy flag of every object under the root from its parent's, and disables what went dark. True
    // when some object came up.
    static bool Propagate(SceneObject& object, bool parentActive) {
        // An object is active only if its whole chain of parents is: with the root switched off, a
        // child whose own flag is on still comes out inactive.
        bool active = parentActive && object.activeSelf && !object.IsDormant();
        bool was = object.transform.activeInHierarchy;
        // The flag is stored before the components are disabled, so an OnDisable that asks sees
        // the object as inactive already.
        object.transform.activeInHierarchy = active;
        if (was && !active) {
            for (size_t i = 0; i < object.components.size(); ++i) {
                Component& c = *object.components[i];
                Disable(c);
                StopRoutines(c);
            }
        }
        bool cameUp = !was && active;
        // The recursive call stands to the left of the ||, since the other order would skip the
        // remaining children once one of them had come up.
        for (size_t i = 0; i < object.transform.children.size(); ++i)
            cameUp = Propagate(*object.transform.children[i], active) || cameUp;
        return cameUp;
    }

    static bool ParentActive(const SceneObject& object) {
        // A root has no parent to switch it off, so it counts as lying under an active one.
        return object.parent ? object.parent->transform.activeInHierarchy : true;
    }

    static void Refresh(SceneObject& object) {
        // What comes up lies under the object, since nothing else depends on its activity.
        if (!Propagate(object, ParentActive(object))) return;
        // The list covers the whole tree, including components that were up before; Wake and
        // Enable return at once for those.
        PassList visits;
        AppendComponentsInTree(object, *visits);
        WakeAndEnable(*visits);
    }

    /// Brings up a tree that has just been placed: its components are created, then woken and enabled where it is
    /// active. One list serves both, unless a creation callback added a component or moved an object.
    static void CreateAndRefresh(SceneObject& root) {
        WorldState& w = *world;
        PassList visits;
        AppendComponentsInTree(root, *visits);
        const uint64_t sequenceBefore = w.nextSequence, parentChangesBefore = w.parentChanges;
        Created(*visits);
        if (!Propagate(root, ParentActive(root))) return;
        // Attaching a component raises the first counter and a change of parent raises the second.
        // If the sequence stood at 40 and a callback attached one component, it is now 41 and the
        // list is built again. A component destroyed meanwhile changes neither counter, but
        // WakeAndEnable passes over it.
        if (w.nextSequence != sequenceBefore || w.parentChanges != parentChangesBefore) {
            visits->clear();
            AppendComponentsInTree(root, *visits);
        }
        WakeAndEnable(*visits);
    }

    /// What the end of a tree must call: the union of its components' callbacks, and whether any of them is enabled
    /// or hosted a routine.
    struct Ending {
        uint32_t callbacks = 0;
        bool listed = false;
        bool routines = false;

        bool Quiet() const {
            // The callback bits count even when the components that declare them are not enabled,
            // so a tree may take the longer way without need, but no callback is missed.
            return !listed && !routines && !HasPhase(callbacks, Phase::Disable) && !HasPhase(callbacks, Phase::Destroy);
        }
    };

    static void DestroyTree(SceneObject& root) {
        Ending ending;
        // The whole tree is marked before any callback runs, so that none of its components can be
        // enabled again, and a Destroy call on any part of it returns at once.
        ForEachInTree(root, [&](SceneObject& o) {
            o.MarkDestroying();
            for (const auto& c : o.components) {
                c->MarkDestroying();
                const uint32_t phases = c->Type().Phases();
                ending.callbacks |= phases;
                ending.listed = ending.listed || (c->enableCalled && (phases & ListedPhases) != 0);
                ending.routines = ending.routines || c->hostedRoutines;
            }
        });
        // A tree none of whose components hears its end, or is listed, or runs routines, ends in one more walk.
        if (ending.Quiet()) {
            // Since no callback runs, clearing flags and retiring handles can share one walk.
            ForEachInTree(root, [](SceneObject& o) {
                o.transform.activeInHierarchy = false;
                for (const auto& c : o.components) {
                    c->enableCalled = false;
                    ObjectTable::Retire(*c);
                }
                ObjectTable::Retire(o);
            });
            return;
        }
        // All components are disabled before the first OnDestroy. In an inactive tree there is
        // nothing enabled to disable, so the walk is left out.
        if (root.transform.activeInHierarchy) {
            ForEachInTree(root, [](SceneObject& o) {
                o.transform.activeInHierarchy = false;
                for (size_t i = 0; i < o.components.size(); ++i)
                    Disable(*o.components[i]);
            });
        }
        ForEachInTree(root, [](SceneObject& o) {
            for (size_t i = 0; i < o.components.size(); ++i) {
                Component& c = *o.components[i];
                StopRoutines(c);
                CallOnDestroy(c);
            }
        });
        // Handles are retired last, so during the OnDisable and OnDestroy calls the objects of the
        // tree can still be found by handle.
        ForEachInTree(root, [](SceneObject& o) {
            for (const auto& c : o.components)
                ObjectTable::Retire(*c);
            ObjectTable::Retire(o);
        });
    }

    static void DestroyNow(EngineObject& object) {
        WorldState& w = *world;
        // An object already retired is no longer found under its handle, so destroying it a second
        // time does nothing.
        if (ObjectTable::Find(object.Handle()) != &object) return;
        if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
            // The owning list is the parent's children or, for a root, the scene's roots. An
            // object with neither belongs to no list it could be removed from.
            SceneObjectList* siblings = nullptr;
            if (sceneObject->parent)
                siblings = &sceneObject->parent->transform.children;
            else if (sceneObject->scene)
                siblings = &sceneObject->scene->roots;
            if (!siblings) {
                Log::Error("The root of a template cannot be destroyed", sceneObject);
                return;
            }
            // The callbacks run before the search below, since they may add or remove siblings and
            // make an earlier position stale.
            Lifecycle::DestroyTree(*sceneObject);
            // From the back: what is made in play and destroyed again is mostly among the last.
            auto found = std::find_if(siblings->rbegin(), siblings->rend(),
                                      [&](const auto& s) { return s.get() == sceneObject; });
            if (found == siblings->rend()) return;
            w.graveyard.push_back(std::move(*found));
            // A reverse iterator's base lies one past its element, hence the step: for the last of
            // five siblings, the base of found is the end, and the base of its successor is index
            // 4, the slot to erase.
            siblings->erase(std::next(found).base());
            return;
        }
        if (auto* component = dynamic_cast<Component*>(&object)) {
            if (dynamic_cast<Transform*>(component)) {
                Log::Error("A transform cannot be destroyed apart from its object", component);
                return;
            }
            // The same order as for a tree: mark, disable, stop routines, call OnDestroy, and only
            // then retire the handle.
            component->MarkDestroying();
            Lifecycle::Disable(*component);
            Lifecycle::StopRoutines(*component);
            Lifecycle::CallOnDestroy(*component);
            ObjectTable::Retire(*component);
            auto& list = component->Object().components;
            auto* found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
            if (found == list.end()) return;
            w.graveyard.emplace_back(found->release());
            list.erase(found);
            return;
        }
        // Objects that are neither scene objects nor components are marked and retired, but their
        // memory is left to whoever owns them.
        object.MarkDestroying();
        ObjectTable::Retire(object);
    }
};

// Scenes

Scene& World::CreateScene(std::string_view name) {
    WorldState& w = *world;
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->handle = w.nextSceneHandle++;
    scene->loaded = true;
    // The scene lives on the heap, so this reference stays valid when the vector of scenes grows.
    Scene& created = *scene;
    w.scenes.push_back(std::move(scene));
    // Zero stands for no active scene, so the first scene made becomes the active one.
    if (w.activeScene == 0) w.activeScene = created.handle;
    return created;
}

Scene* World::FindScene(int handle) {
    for (auto& scene : world->scenes)
        if (scene->handle == handle) return scene.get();
    return nullptr;
}

Scene* World::FindScene(std::string_view name) {
    for (auto& scene : world->scenes)
        if (scene->name == name && !scene->keptAcrossLoads) return scene.get();
    return nullptr;
}

// The result is never null: when the recorded scene is gone, the first ordinary scene takes over,
// and when there is none, an empty one is created.
Scene* World::ActiveScene() {
    WorldState& w = *world;
    if (Scene* active = FindScene(w.activeScene)) return active;
    for (auto& scene : w.scenes)
        if (!scene->keptAcrossLoads) {
            w.activeScene = scene->handle;
            return scene.get();
        }
    return &CreateScene("Untitled");
}

bool World::SetActiveScene(Scene& scene) {
    if (!scene.loaded || scene.keptAcrossLoads) return false;
    world->activeScene = scene.handle;
    return true;
}

std::vector<Scene*> World::LoadedScenes() {
    std::vector<Scene*> loaded;
    for (auto& scene : world->scenes)
        if (!scene->keptAcrossLoads) loaded.push_back(scene.get());
    return loaded;
}

Scene& World::KeptScene() {
    if (Scene* kept = FindScene(world->keptScene)) return *kept;
    WorldState& w = *world;
    // Built by hand instead of through CreateScene, which would make it the active scene if there
    // were none.
    auto scene = std::make_unique<Scene>();
    scene->name = "Kept Across Loads";
    scene->handle = w.nextSceneHandle++;
    scene->loaded = true;
    scene->keptAcrossLoads = true;
    w.keptScene = scene->handle;
    w.scenes.push_back(std::move(scene));
    return *w.scenes.back();
}

void World::MoveToScene(SceneObject& object, Scene& scene) {
    // Only a root can move by itself, because a child is owned by its parent. An object without a
    // scene is left alone too.
    if (object.parent || object.scene == &scene || !object.scene) return;
    auto& roots = object.scene->roots;
    auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (found == roots.end()) return;
    // Ownership is taken out before the slot is erased, since erasing an owning pointer would
    // delete the object.
    std::unique_ptr<SceneObject> owned = std::move(*found);
    roots.erase(found);
    ForEachInTree(object, [&](SceneObject& o) { o.scene = &scene; });
    scene.roots.push_back(std::move(owned));
}

void World::KeepAcrossLoads(SceneObject& object) {
    // Climbs to the root, so asking for one child keeps the entire tree it belongs to.
    SceneObject* root = &object;
    while (root->parent)
        root = root->parent;
    MoveToScene(*root, KeptScene());
}

void World::UnloadScene(Scene& scene) {
    WorldState& w = *world;
    scene.loaded = false;
    // Indexed, with the size read on each turn, because a callback may add a root to this scene;
    // such a root is destroyed as well.
    for (size_t i = 0; i < scene.roots.size(); ++i)
        Lifecycle::DestroyTree(*scene.roots[i]);
    for (auto& root : scene.roots)
        w.graveyard.push_back(std::move(root));
    scene.roots.clear();
    auto found = std::find_if(w.scenes.begin(), w.scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (found == w.scenes.end()) return;
    // The scene is freed when this function returns, so the caller's reference must not be used
    // afterwards.
    std::unique_ptr<Scene> owned = std::move(*found);
    w.scenes.erase(found);
    if (w.activeScene == owned->handle) w.activeScene = 0;
}

void World::BringUp(Scene& scene, std::vector<std::unique_ptr<SceneObject>> owned) {
    // Plain pointers are kept beside the scene's own list, which callbacks may change while the
    // loops below run.
    std::vector<SceneObject*> roots;
    for (auto& root : owned) {
        roots.push_back(root.get());
        scene.roots.push_back(std::move(root));
    }
    // The roots go through in steps: all of them hear AfterLoad before any hears OnCreated, and
    // all are created before any component wakes.
    for (SceneObject* root : roots) {
        ForEachInTree(*root, [&](SceneObject& o) { o.scene = &scene; });
        Lifecycle::AfterLoad(*root);
    }
    for (SceneObject* root : roots)
        Lifecycle::Created(*root);
    // Every root is flagged first, so that a component waking in one root finds the objects of the others live.
    PassList visits;
    for (SceneObject* root : roots) {
        Lifecycle::Propagate(*root, true);
        AppendComponentsInTree(*root, *visits);
    }
    // One list for all roots makes priority hold across the scene: a component of low priority
    // value in the last root wakes before one of higher value in the first.
    Lifecycle::WakeAndEnable(*visits);
    BlockRecycler::Restock();
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> owned, Transform* parent, const Transform* worldPose) {
    SceneObject& root = *owned;
    // Under a dormant parent the child is only attached by that parent: no scene is assigned here
    // and no callback is made.
    if (parent && parent->Object().IsDormant()) return parent->Object().AdoptDormantChild(std::move(owned));
    Scene* scene = parent ? parent->Object().scene : ActiveScene();
    root.parent = parent ? &parent->Object() : nullptr;
    if (parent)
        parent->children.push_back(std::move(owned));
    else
        scene->roots.push_back(std::move(owned));
    ForEachInTree(root, [&](SceneObject& o) { o.scene = scene; });
    // The pose is set after the parent is linked, since the local values that give a world pose
    // depend on the parent. Without a pose the local values stand, but the world values must be
    // marked stale for the new parent.
    if (worldPose) {
        root.GetTransform().SetPositionAndRotation(worldPose->Position(), worldPose->Rotation());
    } else {
        root.GetTransform().Changed();
    }
    // Comes last, so that callbacks find the object placed, posed and assigned to its scene.
    Lifecycle::CreateAndRefresh(root);
    return root;
}

// Changes from scene objects and components

void World::ComponentAttached(Component& component) {
    WorldState& w = *world;
    // Given even to components of dormant objects, so creation order is settled before the object
    // ever comes up.
    component.sequence = w.nextSequence++;
    SceneObject& object = component.Object();
    if (object.IsDormant()) return;
    if (Overrides(component, Phase::Created)) Guard(component, [&] { component.OnCreated(); });
    // OnCreated may have destroyed the component or deactivated its object, and waking may do so
    // again, hence the second test before Enable.
    if (!Alive(component) || !object.ActiveInHierarchy()) return;
    Lifecycle::Wake(component);
    if (Alive(component)) Lifecycle::Enable(component);
}

void World::ActivationChanged(SceneObject& object) {
    if (object.IsDormant() || object.IsDestroying()) return;
    Lifecycle::Refresh(object);
}

void World::ParentChanged(SceneObject& object) {
    // Counted before the tests for dormant or dying objects, so that CreateAndRefresh notices any
    // move made during its callbacks.
    ++world->parentChanges;
    ActivationChanged(object);
}

uint64_t World::ParentChanges() { return world->parentChanges; }

void World::EnabledChanged(Component& component) {
    // On an inactive object nothing happens now; the enabled flag is read when the object comes
    // up.
    if (component.Object().IsDormant() || !component.Object().ActiveInHierarchy()) return;
    if (component.Enabled()) {
        Lifecycle::Wake(component);
        Lifecycle::Enable(component);
    } else {
        Lifecycle::Disable(component);
    }
}

// Destruction

void Destroy(EngineObject& object) {
    if (object.IsDestroying()) return;
    if (auto* component = dynamic_cast<Transform*>(&object)) {
        Log::Error("A transform cannot be destroyed apart from its object", component);
        return;
    }
    // The mark makes a second Destroy of the same object return early. The queue holds a handle,
    // not a pointer, so an object that is gone before the end of the frame is simply not found.
    object.MarkDestroying();
    world->destroyQueue.push_back(object.Handle());
}

// Does not test the destroying mark, because EndFrame passes queued objects through here and those
// already carry it.
void DestroyImmediate(EngineObject& object) { Lifecycle::DestroyNow(object); }

// The frame

void World::AddStageHook(Stage stage, std::function<void()> hook) { world->hooks[stage].push_back(std::move(hook)); }

void World::RunStage(Stage stage) {
    WorldState& w = *world;
    auto found = w.hooks.find(stage);
    if (found == w.hooks.end()) return;
    for (size_t i = 0; i < found->second.size(); ++i) {
        // Each hook has its own try block, so a standard exception is logged and the remaining
        // hooks of the stage still run.
        try {
            found->second[i]();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("The engine's stage {} failed: {}", static_cast<int>(stage), error.what()));
        }
    }
}

namespace {

// Takes the queue's entries for a pass and leaves it the spare room; a pass inside another's callbacks finds no spare
// and allocates.
std::vector<ObjectHandle> TakeQueue(std::vector<ObjectHandle>& queue) {
    WorldState& w = *world;
    std::vector<ObjectHandle> taken = std::move(w.spareQueue);
    taken.clear();
    // The swap leaves an empty queue with the spare capacity behind, and entries queued during the
    // pass gather there for the next one.
    taken.swap(queue);
    return taken;
}

void GiveBack(std::vector<ObjectHandle>& taken) {
    taken.clear();
    world->spareQueue = std::move(taken);
}

void FlushStarts() {
    WorldState& w = *world;
    if (w.startQueue.empty()) return;
    std::vector<ObjectHandle> queue = TakeQueue(w.startQueue);
    std::vector<Component*> due = std::move(w.spareDue);
    due.clear();
    for (ObjectHandle handle : queue) {
        // The cast holds because this queue is filled only with handles of components, by Enable
        // and by the loop below.
        auto* c = static_cast<Component*>(ObjectTable::Find(handle));
        if (!c || c->HasStarted()) continue;
        due.push_back(c);
    }
    GiveBack(queue);
    SortByPriority(due);
    for (Component* c : due) {
        // An earlier OnStart in this pass may have destroyed this component.
        if (!Alive(*c)) continue;
        if (!c->IsActiveAndEnabled()) {
            // Not ready yet, so it goes back in the queue for a later flush. Its queued flag is
            // still set, which keeps Enable from adding it again.
            w.startQueue.push_back(c->Handle());
            continue;
        }
        // Marked before the call, so a component that switches itself off and on inside OnStart is
        // not queued for a second start.
        Lifecycle::MarkStarted(*c);
        World::Guard(*c, [&] { c->OnStart(); });
    }
    due.clear();
    w.spareDue = std::move(due);
}

} // namespace

void World::BeginFrame() { FlushStarts(); }

void World::PhysicsStep() {
    FlushStarts();
    world->physicsStep.Walk([](Component& c) {
        // A component enabled by a callback after the flush may be listed already but not started;
        // it is passed over until a later flush starts it.
        if (c.HasStarted()) Guard(c, [&] { c.OnPhysicsStep(); });
    });
    RunStage(Stage::Simulate);
    RunStage(Stage::AfterSimulate);
    RoutineScheduler::ResumePhysicsStepWaits();
}

void World::FrameCallbacks() {
    FlushStarts();
    world->frame.Walk([](Component& c) {
        if (c.HasStarted()) Guard(c, [&] { c.OnFrame(); });
    });
}

void World::LateFrameCallbacks() {
    // Nothing is flushed here, so a component first enabled during the frame callbacks gets its
    // start, and then its late frame calls, from a later flush onwards.
    world->lateFrame.Walk([](Component& c) {
        if (c.HasStarted()) Guard(c, [&] { c.OnLateFrame(); });
    });
}

void World::EndFrame() {
    WorldState& w = *world;
    // Repeats until no callback queues more: if the OnDestroy of one object calls Destroy on
    // another, the second goes in the next round of the same frame. An object queued along with
    // its parent may be retired by the parent's turn, and is then no longer found.
    while (!w.destroyQueue.empty()) {
        std::vector<ObjectHandle> queue = TakeQueue(w.destroyQueue);
        for (ObjectHandle handle : queue)
            if (EngineObject* object = ObjectTable::Find(handle)) DestroyImmediate(*object);
        GiveBack(queue);
    }
}

void World::BroadcastFocus(bool hasFocus) {
    // No test for the start here or in the other broadcasts: an enabled component hears them even
    // before its OnStart.
    world->focus.Walk([&](Component& c) { Guard(c, [&] { c.OnFocus(hasFocus); }); });
}

void World::BroadcastPause(bool paused) {
    world->pause.Walk([&](Component& c) { Guard(c, [&] { c.OnPause(paused); }); });
}

void World::BroadcastQuit() {
    world->quit.Walk([](Component& c) { Guard(c, [&] { c.OnQuit(); }); });
}

void World::Teardown() {
    WorldState& w = *world;
    if (w.tornDown) return;
    // Set before any callback runs, so a Teardown called from within one returns at once.
    w.tornDown = true;
    while (!w.scenes.empty())
        UnloadScene(*w.scenes.back());
    RunStage(Stage::Teardown);
    // The memory goes last, so the teardown hooks still run while the unloaded objects exist.
    w.graveyard.clear();
}

void World::WillRenderCallbacks() {
    world->willRender.Walk([](Component& c) { Guard(c, [&] { c.OnWillRender(); }); });
}

void World::ForEachObject(bool includeInactive, const std::function<void(SceneObject&)>& visit) {
    // Depth first, parents before children, in the order of the scenes and of each tree.
    std::vector<SceneObject*> stack;
    // Pushed in reverse, since a stack hands out the last entry first: roots A and B go in as B,
    // A, so A comes out first and its children are pushed above B.
    for (auto scene = world->scenes.rbegin(); scene != world->scenes.rend(); ++scene)
        for (auto root = (*scene)->roots.rbegin(); root != (*scene)->roots.rend(); ++root)
            stack.push_back(root->get());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        // Skipping an object also skips everything below it, because its children are never
        // pushed.
        if (object->IsDestroying() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        visit(*object);
        // Read after the visit, so children that the visit adds to this object are reached too.
        auto children = object->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(it->get());
    }
}

// Frees the parked objects for good, so it must not be called while a pass still holds pointers to
// them, as the visit lists and FlushStarts do.
void World::ReleaseGraveyard() { world->graveyard.clear(); }

void World::ReportException(const EngineObject& context, std::string_view what) {
    Log::Error(fmt::format("Exception in a callback: {}", what), &context);
}

size_t IndexOfComponent(const Component& component) {
    auto components = component.Object().Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &component) return i;
    // Zero is also the index of the first component, so callers should pass a component that is
    // still in its object's list.
    return 0;
}

} // namespace engine
