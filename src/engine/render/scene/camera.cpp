/*
 * Turns a camera's fields into a pixel rectangle, matrices and conversions between world, viewport
 * and screen space. Nothing derived is cached: PixelRect reads the size of the target, Aspect
 * follows from it, and the projection follows from Aspect, so a changed field or a resized target
 * shows in the next call. World and screen points are converted by way of viewport space, in both
 * directions. While enabled, a camera stands in the frame state's list, which Main searches for
 * the tag.
 */
#include "engine/render/scene/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

REFLECT_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)
REFLECT(Camera, Component) {
    FIELDS(fieldOfView, orthographic, orthographicSize, nearClipPlane, farClipPlane, clearFlags, backgroundColor,
           cullingMask, rect, depth, targetTexture);
}

namespace {

constexpr std::string_view MainCameraTag = "MainCamera";

} // namespace

void Camera::SetLayerCullDistances(std::span<const float> distances) {
    // Zeroing first is what resets the layers that a short list doesn't reach; the smaller of the
    // two sizes keeps a long list from writing past the array.
    layerCullDistances.fill(0);
    std::copy_n(distances.begin(), std::min(distances.size(), layerCullDistances.size()), layerCullDistances.begin());
}

bool Camera::WithinLayerCullDistance(int layer, Vector3 center) const {
    // A layer outside 0..31 has no entry to read, so it counts as within reach.
    if (layer < 0 || layer >= LayerCount) return true;
    float limit = layerCullDistances[static_cast<size_t>(layer)];
    if (limit <= 0) return true;
    const Transform& transform = GetTransform();
    Vector3 offset = center - transform.Position();
    // A point 30 to the side and 40 ahead is 50 away spherically but 40 along the view, so a limit
    // of 45 drops it only in the spherical case. Along the view, a point behind the camera has a
    // negative distance and passes.
    float distance = layerCullSpherical ? offset.Magnitude() : Vector3::Dot(offset, transform.Forward());
    return distance <= limit;
}

Camera* Camera::Main() {
    for (Camera* camera : FrameState::Get().cameras)
        if (camera->IsActiveAndEnabled() && camera->Object().CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    FrameState::Get().SortedCameras(cameras);
    return cameras;
}

void Camera::OnEnable() { FrameState::Get().Register(FrameState::Get().cameras, this); }

void Camera::OnDisable() { FrameState::Get().Unregister(FrameState::Get().cameras, this); }

RectInt Camera::PixelRect() const {
    RenderTexture* target = targetTexture.Get();
    int width = target ? target->Width() : Screen::Width();
    int height = target ? target->Height() : Screen::Height();
    // Edges are clamped, not the size, so a rectangle that hangs over the target is cut: x -0.25
    // with width 0.5 leaves 0..0.25.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    // Rounding edges rather than widths lets neighbouring viewports meet: on 101 pixels, 0..0.5
    // and 0.5..1 share the edge 51 and get 51 and 50 pixels.
    int left = static_cast<int>(std::lround(x0 * width)), bottom = static_cast<int>(std::lround(y0 * height));
    int right = static_cast<int>(std::lround(x1 * width)), top = static_cast<int>(std::lround(y1 * height));
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

float Camera::Aspect() const {
    RectInt pixels = PixelRect();
    // An empty viewport answers 1, which avoids a division by zero here and a zero aspect in the
    // projection.
    return pixels.height > 0 && pixels.width > 0 ? static_cast<float>(pixels.width) / pixels.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    // Scale is left at one, so that a scaled object doesn't stretch what its camera sees.
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = ProjectionMatrix() * Vector4{view.x, view.y, view.z, 1.0f};
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float ndcX = viewport.x * 2.0f - 1.0f, ndcY = viewport.y * 2.0f - 1.0f;
    // Half the view's height at that depth: 60 degrees at z 10 gives 10 * tan(30°), about 5.77,
    // while an orthographic view has the same height at every depth.
    float halfHeight = orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    Vector3 view{ndcX * halfHeight * Aspect(), ndcY * halfHeight, viewport.z};
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    RectInt pixels = PixelRect();
    float width = std::max(pixels.width, 1), height = std::max(pixels.height, 1);
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    RectInt pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, GetTransform().Forward());
    // A second point one unit deeper at the same viewport position gives the direction, since both
    // lie on one line through the camera.
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() { FrameState::Get().RenderCamera(*this); }

} // namespace engine
