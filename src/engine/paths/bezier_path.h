#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/paths/vertex_path.h"
#include "engine/scene/component.h"

namespace engine {

/// A chain of cubic Bezier segments in its object's space (anchor, control, control, anchor, ...), sampled into an
/// evenly spaced vertex path in world space for roads, rails and the things that follow or bend along them.
class BezierPath : public Component {
public:
    /// Raised by TriggerPathUpdate, before the static event.
    Event<> PathUpdated;
    /// Raised by every path's TriggerPathUpdate, with that path; it belongs to the run.
    static Event<BezierPath&>& AnyPathUpdated();

    const std::vector<Vector3>& Points() const { return points; }
    void SetPoints(std::vector<Vector3> value);
    void SetIsClosed(bool value);
    /// World units between the vertices of the sampled path.
    void SetVertexSpacing(float value);

    /// Whole segments the points make: the last one of a closed path runs from the last anchor back to the first.
    int SegmentCount() const;
    /// A point of a segment in the object's space, t in [0, 1].
    Vector3 SegmentPoint(int segment, float t) const;

    /// The sampled path in world space, sampled again when the points, the flag or the object's pose have changed.
    const VertexPath& Path();

    /// Samples the path again and tells its listeners: first its own event, then the static one.
    void TriggerPathUpdate();

private:
    REFLECT_FRIEND(BezierPath);

    void Sample();

    std::vector<Vector3> points;
    bool isClosed = false;
    float vertexSpacing = 0.1f; ///< World units.

    VertexPath path;
    Matrix4x4 sampledPose;
    bool sampled = false;
};

} // namespace engine
