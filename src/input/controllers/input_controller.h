#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace octolane {

/// Samples the primary pointer once an update, in viewport units of its camera, and announces the touch and drag
/// phases of each press through events and hooks that derived controllers override.
class InputController : public UpdateableBehaviour {
public:
    engine::Event<> TouchDown;
    engine::Event<> TouchUp;
    engine::Event<> DragStart;
    engine::Event<> DragEnd;
    engine::Event<> Drag;
    engine::Event<> ControllerUpdate; ///< After each sampling.

    engine::Vector2 previousViewportPosition{0.5f, 0.5f}; ///< Viewport units, of the last sampling.
    engine::Ref<engine::Camera> mainCamera;               ///< Whose viewport is used; the main camera when not set.

    engine::Vector2 ViewportPosition() const { return viewportPosition; }
    /// Movement since the last sampling while held, x in screen heights.
    engine::Vector2 ViewportDelta() const { return viewportDelta; }
    /// Sum of the deltas since the drag started.
    engine::Vector2 AccumulatedViewportDelta() const { return accumulatedViewportDelta; }
    bool IsDown() const { return isDown; }
    bool IsJustDown() const { return isJustDown; }
    bool IsJustUp() const { return isJustUp; }
    bool HasDragStarted() const { return hasDragStarted; }
    /// The pointer moved in this sampling while held; keeps its last value while up.
    bool IsDragging() const { return isDragging; }
    engine::Ray ViewportRay() const;

    /// Switching off during a press ends it at once, so that subscribers see it end.
    void SetIsActive(bool value) override;
    /// The frame's delta time, whatever the update mode.
    float UpdateDeltaTime() const override;

    /// Where the pointer's ray meets the plane through the transform with its forward axis as normal; false, with the
    /// zero vector, when the ray is parallel to it or meets it behind the camera.
    bool TryProjectViewportPositionOnPlane(const engine::Transform& groundPlane,
                                           engine::Vector3& positionOnPlane) const;
    /// The value with x multiplied by screen width / screen height, so both components count in screen heights.
    static engine::Vector2 GetViewportValueCorrectedWithScreenRatio(engine::Vector2 viewportValue);

    void OnAuthored() override;
    void OnStart() override;

protected:
    void OnUpdate() override;

    virtual void OnControllerUpdate();
    virtual void UpdateInputs();
    virtual void OnTouchDown();
    virtual void OnTouchUp();
    virtual void OnDragStart();
    virtual void OnDragEnd();
    virtual void OnDrag();
    virtual void OnPositionChange() {}

    void JustUp();

    engine::Vector2 viewportPosition{0.5f, 0.5f};
    engine::Vector2 viewportDelta;
    engine::Vector2 accumulatedViewportDelta;
    bool isDown = false;
    bool isJustDown = false;
    bool isJustUp = false;
    bool hasDragStarted = false;
    bool isDragging = false;
};

} // namespace octolane
