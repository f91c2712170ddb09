#pragma once

#include "engine/math/vector3.h"

namespace octolane {

/// Geometry of directions and random points: in spheres and half-spheres, in boxes, on a noisy path.
namespace Vector3Util {

/// The normalised reflection of the normalised direction on the normalised normal.
engine::Vector3 ReflectDirection(engine::Vector3 inDirection, engine::Vector3 normal);
/// A point at a fraction of the segment, pushed sideways by a random amount from minNoise to maxNoise.
engine::Vector3 GetPointOnPath(engine::Vector3 from, engine::Vector3 to, float atLength, float minNoise,
                               float maxNoise);
/// Whether the point lies closer than maxDistance and within half the cone's angle (degrees) of its direction.
bool IsInsideCone(engine::Vector3 point, engine::Vector3 coneOrigin, engine::Vector3 coneDirection, float coneAngle,
                  float maxDistance, float& angle, float& distance);
engine::Vector3 GetPointInsideSphere(engine::Vector3 position, float radius);
engine::Vector3 GetPointOnSphere(float radius);
engine::Vector3 GetPointOnSphere(engine::Vector3 position, float radius);
/// A point of the sphere, mirrored through the centre when it lies on the side opposite the normal.
engine::Vector3 GetPointInsideHalfSphere(float radius, engine::Vector3 normal);
engine::Vector3 GetPointOnHalfSphere(float radius, engine::Vector3 normal);
engine::Vector3 GetPointInsideHalfSphere(engine::Vector3 position, float radius, engine::Vector3 normal);
engine::Vector3 GetPointOnHalfSphere(engine::Vector3 position, float radius, engine::Vector3 normal);
/// size is the half-extent on each axis.
engine::Vector3 GetPointInsideBox(engine::Vector3 position, engine::Vector3 size);
/// Each component drawn from −range to range by the shared float source, x first.
engine::Vector3 GetRandomVector(float xRange, float yRange, float zRange);
engine::Vector3 GetRandomVector(engine::Vector3 range);
engine::Vector3 GetRandomVector(float range);
engine::Vector3 GetRandomVector(float xRangeMin, float xRangeMax, float yRangeMin, float yRangeMax, float zRangeMin,
                                float zRangeMax);
/// Each component in −0.5..0.5.
engine::Vector3 GetRandomVector();
engine::Vector3 insideBox();

} // namespace Vector3Util
} // namespace octolane
