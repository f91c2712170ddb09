#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Component;
class EngineObject;
class Scene;
class SceneObject;
class Transform;

/// Points of the frame at which the engine's subsystems do their work, in the order in which a frame meets them.
enum class Stage {
    Simulate,      ///< In each physics step, after the step callbacks: the simulation.
    AfterSimulate, ///< In each physics step: trigger and collision callbacks.
    Input,         ///< Input and UI events, before the frame callbacks.
    Animation,     ///< After the frame's routines.
    Cameras,       ///< After the late callbacks.
    Draw,          ///< After destruction.
    Teardown,      ///< When the run ends, after every scene is gone.
};

/// Destroys an engine object after the frame's late callbacks and before drawing; until then it is still there.
void Destroy(EngineObject& object);
/// Destroys at once: safe inside any callback. Memory is still released only between frames.
void DestroyImmediate(EngineObject& object);

/// The objects of the run: scenes, the lifecycle of every component, and the frame's callback phases.
class World {
public:
    static Scene& CreateScene(std::string_view name);
    static Scene* ActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* FindScene(std::string_view name);
    static Scene* FindScene(int handle);
    static std::vector<Scene*> LoadedScenes();
    /// The scene of objects that survive scene loads.
    static Scene& KeptScene();
    /// Moves a root object into the scene that survives scene loads.
    static void KeepAcrossLoads(SceneObject& object);
    /// Destroys every object of the scene and removes it.
    static void UnloadScene(Scene& scene);
    /// Moves a root object to another scene.
    static void MoveToScene(SceneObject& object, Scene& scene);
    /// Counts the objects that changed parent in the run: what was found by walking up from an object holds while
    /// the count stays.
    static uint64_t ParentChanges();

    /// Brings up objects that a loader has built dormant into a scene: after-load hooks, then every component is
    /// created, woken and enabled in the order of priority and file order.
    static void BringUp(Scene& scene, std::vector<std::unique_ptr<SceneObject>> roots);

    /// Places a dormant tree under the parent, or at the root of the active scene, and brings it up there. With a
    /// pose to keep, the tree takes that transform's world pose.
    static SceneObject& Adopt(std::unique_ptr<SceneObject> root, Transform* parent, const Transform* worldPose);

    static void AddStageHook(Stage stage, std::function<void()> hook);

    // The frame, as the loop drives it.
    static void BeginFrame();
    static void PhysicsStep();
    static void FrameCallbacks();
    static void LateFrameCallbacks();
    static void EndFrame();
    static void RunStage(Stage stage);
    static void BroadcastFocus(bool hasFocus);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();
    /// Destroys every scene and runs the teardown hooks; the run is over.
    static void Teardown();

    /// Calls OnWillRender of every enabled component that overrides it; the renderer calls it before it reads meshes.
    static void WillRenderCallbacks();

    /// Every component of the class (or interface) in the loaded scenes, including the kept one, in scene and tree
    /// order; inactive ones only when asked.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachObject(includeInactive, [&](SceneObject& object) { AppendComponents(object, found); });
        return found;
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    /// Calls the visitor for every live scene object, parents before children.
    static void ForEachObject(bool includeInactive, const std::function<void(SceneObject&)>& visit);

    /// Frees the memory of what was destroyed; the loop calls it between frames.
    static void ReleaseGraveyard();

    /// Calls a callback of a component, logging an exception with the object's path instead of passing it on.
    template <class F>
    static bool Guard(const EngineObject& context, F&& callback) {
        try {
            callback();
            return true;
        } catch (const std::exception& error) {
            ReportException(context, error.what());
        } catch (...) {
            ReportException(context, "unknown exception");
        }
        return false;
    }
    static void ReportException(const EngineObject& context, std::string_view what);

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class Lifecycle;

    template <class T>
    static void AppendComponents(SceneObject& object, std::vector<T*>& found);

    static void ComponentAttached(Component& component);
    static void ActivationChanged(SceneObject& object);
    static void EnabledChanged(Component& component);
    static void ParentChanged(SceneObject& object);
};

} // namespace engine

#include "engine/scene/scene_object.h"

template <class T>
void engine::World::AppendComponents(SceneObject& object, std::vector<T*>& found) {
    for (const auto& component : object.Components())
        if (T* typed = ComponentAs<T>(*component); typed && !component->IsDestroying()) found.push_back(typed);
}
