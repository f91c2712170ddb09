/*
 * Polls the pointer and touches, converts them to world space and keeps the result in one shared
 * per-run state. OnFrame fixes the order: the pointer first, then the touches, then the objects
 * under them, which are found from the touch data just stored, and last the optional debug output.
 * Drag vectors and hold times are built up from frame to frame, so they depend on the previous
 * call's values. IsUnderMouse stands apart: it uses none of that state and works out the pointer's
 * position anew at each call.
 */
#include "input/touch/touch_input.h"

#include "engine/physics/physics.h"

#include "diagnostics/drawing/debug_draw.h"

#include "diagnostics/console/debug_console.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/plane.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/collider.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

REFLECT(TouchInput, engine::Component) { FIELDS(Camera, displayDebug); }

namespace {

constexpr float PointerPlaneZ = 5; ///< World z of the plane that a perspective camera's pointer ray meets.
// Size of the hit buffer for one new touch.
constexpr int HitsUnderTouch = 4;

engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

// Where the ray through a screen point meets the plane z = planeZ, whatever side of the camera that is.
engine::Vector3 ScreenToWorldPointOnXYPlane(const engine::Camera& camera, engine::Vector2 screen, float planeZ) {
    engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0});
    // If the plane test leaves this at 0, the result is the ray's own origin.
    float distance = 0;
    engine::Plane({0, 0, 1}, engine::Vector3{0, 0, planeZ}).Raycast(ray, distance);
    return ray.GetPoint(distance);
}

engine::Vector3 ScreenToWorld(const engine::Camera& camera, engine::Vector2 screen) {
    // An orthographic view needs no plane, as the depth does not change the x and y under a screen
    // point. A perspective one does, so its pointer is measured on the fixed PointerPlaneZ plane.
    if (camera.Orthographic()) return camera.ScreenToWorldPoint({screen.x, screen.y, 0});
    return ScreenToWorldPointOnXYPlane(camera, screen, PointerPlaneZ);
}

// Guards the indexing of underTouch, which goes by finger id: 0 to 3 pass.
bool IsFinger(int fid) { return fid >= 0 && fid < TouchInput::MAXIMUM_TOUCH; }

// Tests the box first, and the circle only when there is no box. Edges count as inside for both
// shapes. An object with neither logs a warning and is never under the point.
bool IsUnderPoint(const engine::SceneObject& object, engine::Vector2 point) {
    engine::Vector2 centre = XY(object.GetTransform().Position());
    if (auto* box = object.GetComponent<engine::BoxCollider2D>()) {
        // Compares the distance from the box's centre with half its size: with the object at x =
        // 2, an offset of 0.5 and a width of 1, x from 2 to 3 is inside.
        engine::Vector2 offset = point - (centre + box->Offset());
        return std::fabs(offset.x) <= box->Size().x * 0.5f && std::fabs(offset.y) <= box->Size().y * 0.5f;
    }
    if (auto* circle = object.GetComponent<engine::CircleCollider2D>())
        return (point - (centre + circle->Offset())).Magnitude() <= circle->Radius();
    engine::Log::Warning("IsUnderPoint : No collider on object " + object.Name() + ".");
    return false;
}

} // namespace

void TouchInput::OnFrame() {
    engine::Camera* camera = Camera ? Camera.Get() : engine::Camera::Main();
    // The frame goes on without a camera: buttons, phases and hold times are still updated, while
    // world positions keep their last value.
    if (!camera) engine::Log::Error("No suitable camera to use !", this);
    UpdatePointer(camera);
    UpdateTouches(camera);
    FindObjectsUnderTouches(camera);
    if (displayDebug) PostDebug(camera);
}

namespace {

constexpr std::string_view DebugGroup = "TouchInput";
constexpr float DebugRayLength = 100;
constexpr float DebugRaySeconds = 0.1f;
constexpr int DebugRayHits = 16;

// What the pointer's ray meets, listed on the console: 2D colliders for a flat view, 3D ones through a perspective.
void PostRayHits(const engine::Camera& camera, const engine::Ray& ray) {
    // The 2D query takes only the x and y of the ray.
    if (camera.Orthographic()) {
        std::array<engine::RaycastHit2D, DebugRayHits> hits;
        int count = engine::Physics2D::RaycastNonAlloc(XY(ray.origin), XY(ray.direction), hits);
        DebugConsole::LogVar(DebugGroup, "Raycast2D :", count);
        for (int i = 0; i < count; ++i)
            DebugConsole::LogVar(DebugGroup, "Raycast2D[" + std::to_string(i) + "]",
                                 hits[static_cast<size_t>(i)].collider
                                     ? hits[static_cast<size_t>(i)].collider->Object().Name()
                                     : std::string("null"));
        return;
    }
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(ray);
    DebugConsole::LogVar(DebugGroup, "Raycast :", static_cast<int>(hits.size()));
    for (size_t i = 0; i < hits.size(); ++i)
        DebugConsole::LogVar(DebugGroup, "Raycast[" + std::to_string(i) + "]",
                             hits[i].collider ? hits[i].collider->Object().Name() : std::string("null"));
}

} // namespace

void TouchInput::PostDebug(const engine::Camera* camera) const {
    const State& s = *state;
    engine::Vector3 mouse = engine::Input::MousePosition();
    // Clears the group first, so that numbered hit lines of a frame with more hits do not linger.
    DebugConsole::ClearVars(DebugGroup);
    DebugConsole::LogVar(DebugGroup, "mousePosition", mouse);
    if (camera)
        DebugConsole::LogVar(DebugGroup, "mousePosition (world)", ScreenToWorld(*camera, XY(mouse)));
    else
        DebugConsole::LogVar(DebugGroup, "mousePosition (world)", std::string("(no camera)"));
    DebugConsole::LogVar(DebugGroup, "camera", camera ? camera->Object().Name() : std::string("(null)"));
    DebugConsole::LogVar(DebugGroup, "isDown", s.isDown);
    DebugConsole::LogVar(DebugGroup, "isMoved", s.isMoved);
    DebugConsole::LogVar(DebugGroup, "isDragging", s.isDragging);
    DebugConsole::LogVar(DebugGroup, "isJustDragged", s.isJustDragged);
    DebugConsole::LogVar(DebugGroup, "previousPosition", s.previousPosition);
    DebugConsole::LogVar(DebugGroup, "position", s.position);
    DebugConsole::LogVar(DebugGroup, "dragVector", s.dragVector);
    DebugConsole::LogVar(DebugGroup, "touchCount", s.touchCount);
    // The rest needs a ray, which only a camera can give.
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay(mouse);
    DebugDraw::DrawLine(ray.origin, ray.origin + ray.direction * DebugRayLength)
        .Color(engine::Color::Yellow())
        .KeepFor(DebugRaySeconds);
    DebugConsole::LogVar(DebugGroup, "raycast pos", ray.origin);
    DebugConsole::LogVar(DebugGroup, "raycast dir", ray.direction);
    PostRayHits(*camera, ray);
}

void TouchInput::UpdatePointer(const engine::Camera* camera) {
    State& s = *state;
    // Must come before the new position is stored, or isMoved and the drag steps would always be
    // zero. Without a camera both positions end up equal, so the pointer counts as not moved.
    s.previousPosition = s.position;
    engine::Vector3 mouse = engine::Input::MousePosition();
    if (camera) s.position = ScreenToWorld(*camera, XY(mouse));
    s.isDown = engine::Input::GetMouseButton(0);
    s.isJustDown = engine::Input::GetMouseButtonDown(0);
    s.isJustUp = engine::Input::GetMouseButtonUp(0);
    s.isMoved = s.position != s.previousPosition;
    s.isJustDragged = false;
    // Leaves dragVector and downTime alone, so on the release frame and until the next press they
    // still tell how far and how long the last press went. isDragging, by contrast, is already
    // false on the release frame.
    if (!s.isDown) {
        s.isDragging = false;
        return;
    }
    // Movement on the press frame itself is not a drag, since it took place before the button went
    // down.
    s.isJustDragged = s.isMoved && !s.isJustDown;
    // Once set, it holds through frames without movement until the button is up.
    s.isDragging = s.isDragging || s.isJustDragged;
    if (s.isJustDown) {
        s.dragVector = engine::Vector3::Zero();
        s.downTime = 0;
        return;
    }
    // Sums the steps since the press: pressed at x = 1, then at 1.5 and 2.25, it holds 0.5 and
    // then 1.25. z is left out and stays 0.
    s.dragVector.x += s.position.x - s.previousPosition.x;
    s.dragVector.y += s.position.y - s.previousPosition.y;
    s.downTime += static_cast<float>(engine::Time::Delta());
}

void TouchInput::UpdateTouches(const engine::Camera* camera) {
    State& s = *state;
    // Slots go by the touch's place in the engine's list, not by finger id. Those from touchCount
    // on keep old data, so readers must stop at touchCount.
    s.touchCount = std::min(engine::Input::TouchCount(), MAXIMUM_TOUCH);
    for (int i = 0; i < s.touchCount; ++i) {
        TouchInfo& info = s.touches.at(static_cast<size_t>(i));
        info.touch = engine::Input::GetTouch(i);
        info.fid = info.touch.fingerId;
        info.previousPosition = info.position;
        if (camera) info.position = ScreenToWorld(*camera, info.touch.position);
        engine::TouchPhase phase = info.touch.phase;
        // A new touch starts from zero, so the jump from the position stored earlier in this slot
        // does not count as drag.
        if (phase == engine::TouchPhase::Began) {
            info.dragVector = engine::Vector2::Zero();
            info.downTime = 0;
        } else {
            info.dragVector += XY(info.position - info.previousPosition);
            info.downTime += static_cast<float>(engine::Time::Delta());
        }
        // Ended and Canceled both count as release, so isJustUp is true on just those frames. A
        // stationary touch is down but not dragged.
        info.isDown = phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled;
        info.isJustDown = phase == engine::TouchPhase::Began;
        info.isJustUp = !info.isDown;
        info.isJustDragged = phase == engine::TouchPhase::Moved;
    }
}

// A finger id beyond the tracked four has no slot, so nothing is noted under it.
void TouchInput::FindObjectsUnderTouches(const engine::Camera* camera) {
    State& s = *state;
    for (int i = 0; i < s.touchCount; ++i) {
        const engine::Touch& touch = s.touches.at(static_cast<size_t>(i)).touch;
        if (!IsFinger(touch.fingerId)) continue;
        engine::Ref<engine::SceneObject>& under = s.underTouch.at(static_cast<size_t>(touch.fingerId));
        // Forgotten on release, so the copy made below is already empty on the frame where
        // isJustUp is true.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) under = {};
        // The object is looked up only when a touch begins. Later frames keep it, even when the
        // finger slides off.
        if (touch.phase != engine::TouchPhase::Began || !camera) continue;
        engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0});
        // A camera looking straight along z gives the 2D ray no direction: it then stands for the point alone.
        if (XY(ray.direction) == engine::Vector2::Zero()) {
            engine::Collider2D* collider = engine::Physics2D::OverlapPoint(XY(ray.origin));
            if (collider) under = &collider->Object();
            continue;
        }
        std::array<engine::RaycastHit2D, HitsUnderTouch> hits;
        int count = engine::Physics2D::RaycastNonAlloc(XY(ray.origin), XY(ray.direction), hits);
        // Each hit overwrites the one before, so the last in the buffer is the one kept.
        for (int hit = 0; hit < count; ++hit)
            under = &hits.at(static_cast<size_t>(hit)).collider->Object();
    }
    // A second pass, after the table by finger id is settled, copies each object into the slot of
    // its touch. Fingers without a slot get an empty reference.
    for (int i = 0; i < s.touchCount; ++i) {
        TouchInfo& info = s.touches.at(static_cast<size_t>(i));
        info.underTouch = IsFinger(info.fid) ? s.underTouch.at(static_cast<size_t>(info.fid)) : nullptr;
    }
}

bool GameObjectExtensionsForTouchInput::IsUnderMouse(const engine::SceneObject& gameObject) {
    for (engine::Camera* camera : engine::Camera::AllCameras()) {
        // The mask has one bit per layer: layer 5 is tested with 1 << 5 = 32.
        if ((camera->CullingMask() & (1u << gameObject.Layer())) == 0) continue;
        engine::Vector3 mouse = engine::Input::MousePosition();
        // Meets the ray with the plane at the object's own z, so that in a perspective view the
        // pointer is compared at the object's depth.
        engine::Vector3 point = ScreenToWorldPointOnXYPlane(*camera, XY(mouse), gameObject.GetTransform().Position().z);
        // Returns for the first matching camera whatever the answer, so later cameras are not
        // tried.
        return IsUnderPoint(gameObject, XY(point));
    }
    return false;
}

} // namespace octolane
