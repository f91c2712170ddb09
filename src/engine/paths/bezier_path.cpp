/*
 * Turns a chain of cubic segments into a world-space vertex path, on demand. The setters only mark
 * the samples stale; Path() checks that mark and the stored pose, and calls Sample when either is
 * out of date. Sample flattens the segments finely, moves the points to world space and spaces
 * them evenly. TriggerPathUpdate samples first and raises its events afterwards, so a listener
 * that reads Path() gets the new vertices.
 */
#include "engine/paths/bezier_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/run.h"
#include "engine/paths/spline_solvers.h"
#include "engine/scene/transform.h"

namespace engine {

REFLECT(BezierPath, Component) { FIELDS(points, isClosed, vertexSpacing); }

namespace {

constexpr int FlatteningSteps = 64;      ///< Pieces of each segment measured before spacing the vertices.
constexpr float SmallestSpacing = 1e-3f; ///< World units; keeps a careless spacing from making millions.
constexpr int PointsPerSegment = 3;

RunLocal<Event<BezierPath&>> anyPathUpdated;

/// Spaces vertices evenly along a fine polyline, keeping both of its ends.
std::vector<Vector3> EvenlySpaced(const std::vector<Vector3>& fine, float spacing) {
    if (fine.size() < 2) return fine;
    std::vector<Vector3> result;
    float total = 0.0f;
    for (size_t i = 1; i < fine.size(); ++i)
        total += Vector3::Distance(fine[i - 1], fine[i]);
    // Rounding up keeps the step no longer than the spacing asked for: a length of 1.05 at spacing
    // 0.1 gives 11 divisions of about 0.095. At least one division keeps both ends when the length
    // is zero.
    int divisions = std::max(1, static_cast<int>(std::ceil(total / spacing)));
    float step = total / static_cast<float>(divisions);
    result.reserve(static_cast<size_t>(divisions) + 1);
    result.push_back(fine.front());
    size_t i = 1;
    float walked = 0.0f; // distance from the start to fine[i - 1]
    for (int k = 1; k < divisions; ++k) {
        float wanted = step * static_cast<float>(k);
        // `wanted` grows with k, so i and `walked` only move forward and the polyline is crossed
        // once.
        while (i + 1 < fine.size() && walked + Vector3::Distance(fine[i - 1], fine[i]) < wanted) {
            walked += Vector3::Distance(fine[i - 1], fine[i]);
            ++i;
        }
        float piece = Vector3::Distance(fine[i - 1], fine[i]);
        float share = piece > 0.0f ? (wanted - walked) / piece : 0.0f;
        result.push_back(Vector3::LerpUnclamped(fine[i - 1], fine[i], share));
    }
    result.push_back(fine.back());
    return result;
}

} // namespace

Event<BezierPath&>& BezierPath::AnyPathUpdated() { return *anyPathUpdated; }

void BezierPath::SetPoints(std::vector<Vector3> value) {
    points = std::move(value);
    sampled = false;
}

void BezierPath::SetIsClosed(bool value) {
    isClosed = value;
    sampled = false;
}

void BezierPath::SetVertexSpacing(float value) {
    vertexSpacing = value;
    sampled = false;
}

int BezierPath::SegmentCount() const {
    int count = static_cast<int>(points.size());
    if (count < 2) return 0;
    // A closed path does not repeat its first anchor: 6 points make 2 segments, where an open path
    // needs 7. The division drops points left over.
    if (isClosed) return count / PointsPerSegment;
    return (count - 1) / PointsPerSegment;
}

Vector3 BezierPath::SegmentPoint(int segment, float t) const {
    size_t first = static_cast<size_t>(segment) * PointsPerSegment;
    // The index wraps for the closing segment: with 6 points, segment 1 reads 3, 4, 5 and then 6 %
    // 6 = 0.
    auto at = [&](size_t i) { return points.at(i % points.size()); };
    return CubicBezierPoint(at(first), at(first + 1), at(first + 2), at(first + 3), std::clamp(t, 0.0f, 1.0f));
}

const VertexPath& BezierPath::Path() {
    // Comparing matrices catches a moved object, for which no setter here runs.
    if (!sampled || !(sampledPose == GetTransform().LocalToWorldMatrix())) Sample();
    return path;
}

void BezierPath::TriggerPathUpdate() {
    Sample();
    PathUpdated.Raise();
    AnyPathUpdated().Raise(*this);
}

void BezierPath::Sample() {
    const Transform& transform = GetTransform();
    sampledPose = transform.LocalToWorldMatrix();
    sampled = true;

    std::vector<Vector3> fine;
    int segments = SegmentCount();
    fine.reserve(static_cast<size_t>(segments) * FlatteningSteps + 1);
    if (segments == 0 && !points.empty()) fine.push_back(transform.TransformPoint(points.front()));
    // Later segments start at step 1, because their t = 0 is the end already pushed by the one
    // before: two segments give 65 + 64 = 129 points.
    for (int segment = 0; segment < segments; ++segment)
        for (int step = segment == 0 ? 0 : 1; step <= FlatteningSteps; ++step) {
            float t = static_cast<float>(step) / FlatteningSteps;
            fine.push_back(transform.TransformPoint(SegmentPoint(segment, t)));
        }
    path = VertexPath(EvenlySpaced(fine, std::max(vertexSpacing, SmallestSpacing)), isClosed);
}

} // namespace engine
