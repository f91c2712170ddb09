#pragma once

#include <array>

#include "app/singletons/singleton.h"
#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace octolane {

/// One touch of a frame, as the legacy touch poller sees it.
struct TouchInfo {
    bool isDown = false;
    bool isJustDown = false;
    bool isJustUp = false;
    bool isJustDragged = false;
    int fid = 0;                ///< Finger id.
    engine::Vector2 dragVector; ///< World units since the touch began.
    float downTime = 0;         ///< Seconds since the touch began.
    engine::Vector3 previousPosition;
    engine::Vector3 position; ///< World.
    engine::Touch touch;
    engine::Ref<engine::SceneObject> underTouch;
};

inline constexpr int MaximumTouches = 4;

/// What the legacy touch poller found this frame; it belongs to the run.
struct TouchInputState {
    bool isJustDown = false;
    bool isJustUp = false;
    bool isDown = false;
    bool isMoved = false;
    bool isJustDragged = false;
    bool isDragging = false;
    engine::Vector3 previousPosition;
    engine::Vector3 position;   ///< World position of the pointer.
    engine::Vector3 dragVector; ///< x and y of the world movement since the press.
    float downTime = 0;         ///< Seconds held.
    int touchCount = 0;
    std::array<TouchInfo, MaximumTouches> touches;
    std::array<engine::Ref<engine::SceneObject>, MaximumTouches> underTouch; ///< By finger id.
};

/// The older per-frame poller of the engine's pointer and touches, in world space. It reads the device directly, so
/// a replay does not drive it; no code of the system reads it, and a scene that holds one runs it.
class TouchInput : public Singleton<TouchInput> {
public:
    static constexpr int MAXIMUM_TOUCH = MaximumTouches;
    using State = TouchInputState;

    static State& Current() { return *state; }

    engine::Ref<engine::Camera> Camera; ///< The engine's main camera when not set.
    bool displayDebug = false;

    void OnFrame() override;

private:
    static inline engine::RunLocal<State> state;

    void UpdatePointer(const engine::Camera* camera);
    /// With displayDebug, the pointer's state and what its ray meets, on the console's "TouchInput" group.
    void PostDebug(const engine::Camera* camera) const;
    void UpdateTouches(const engine::Camera* camera);
    void FindObjectsUnderTouches(const engine::Camera* camera);
};

/// Whether the engine's pointer is over a 2D-collider object, for the first camera that draws its layer. It reads the
/// device directly, so a replay does not reach it.
namespace GameObjectExtensionsForTouchInput {
bool IsUnderMouse(const engine::SceneObject& gameObject);
}

} // namespace octolane
