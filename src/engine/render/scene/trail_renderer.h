#pragma once

#include <deque>

#include "engine/render/scene/line_renderer.h"

namespace engine {

/// A ribbon left behind a moving object: it drops a point whenever the object has moved far enough, and each point
/// lives for `time` seconds, its width and colour running from start (newest) to end (oldest).
class TrailRenderer : public LineRenderer {
public:
    void SetTime(float seconds) { time = seconds; }
    void SetMinVertexDistance(float value) { minVertexDistance = value; }
    /// Forgets every point.
    void Clear() { points.clear(); }
    void AddPosition(Vector3 position);
    int TrailPointCount() const { return static_cast<int>(points.size()); }

    void OnEnable() override;
    void OnLateFrame() override;
    Bounds GetBounds() const override;
    void Collect(DrawList& list) override;

private:
    REFLECT_FRIEND(TrailRenderer);

    struct Point {
        Vector3 position;
        double born = 0; ///< Scaled seconds.
    };

    float time = 1.0f;              ///< Seconds a point lives.
    float minVertexDistance = 0.1f; ///< World units between dropped points.
    bool emitting = true;
    std::deque<Point> points;
};

} // namespace engine
