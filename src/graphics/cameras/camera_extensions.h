#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class PointerInput;
} // namespace engine

/// Conversions between screen, viewport and world positions of cameras.
namespace octolane::CameraExtensions {

/// The view of an orthographic camera as a box with no depth; the zero box, with a note, for any other camera.
engine::Bounds GetOrthographicBounds(const engine::Camera& camera);
/// The pointer of the input source (the engine's live pointer when none) in the world: on the camera's own plane
/// for an orthographic camera, else on the plane where world z is `xyPlaneZ`.
engine::Vector3 ScreenMousePositionToWorldPosition(const engine::Camera& camera, const engine::PointerInput* input,
                                                   float xyPlaneZ);
/// Where the ray through the pixel meets the plane of world z; a parallel ray gives its origin and a plane behind
/// the camera a point on the ray's backward extension.
engine::Vector3 ScreenToWorldPointOnXYPlane(const engine::Camera& camera, engine::Vector3 position, float z);
/// The point at the same viewport place and depth in front of `camera` as the world point has for `otherCamera`.
engine::Vector3 WorldPositionFromOtherCameraWorldPosition(const engine::Camera& camera,
                                                          const engine::Camera& otherCamera,
                                                          engine::Vector3 worldPositionForOtherCamera);

} // namespace octolane::CameraExtensions
