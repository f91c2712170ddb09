/*
 * Answers queries for the point, direction and nearest place along a polyline. The constructor
 * works out each vertex's normalised time and direction once, and the queries only read them. A
 * distance is divided by the length to become a time, WrapPathTime brings that into [0, 1], and
 * Locate finds the segment and share to blend. Paths of fewer than two vertices have no segment,
 * so each query answers them before indexing.
 */
#include "engine/paths/vertex_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Time in [0, 1] for any time, as the end-of-path instruction says.
float WrapPathTime(float time, EndOfPathInstruction end) {
    switch (end) {
    case EndOfPathInstruction::Loop:
        // Times already in range are kept, so 1 stays at the end instead of wrapping to 0. Outside
        // it, 1.25 becomes 0.25 and -0.25 becomes 0.75.
        if (time >= 0.0f && time <= 1.0f) return time;
        return time - std::floor(time);
    case EndOfPathInstruction::Reverse: {
        // The cycle lies between 0 and 2, and its second half runs backwards: 1.25 becomes 0.75,
        // and -0.25 gives a cycle of 1.75, so 0.25.
        float cycle = time - 2.0f * std::floor(time / 2.0f);
        return cycle > 1.0f ? 2.0f - cycle : cycle;
    }
    case EndOfPathInstruction::Stop: break;
    }
    return std::clamp(time, 0.0f, 1.0f);
}

} // namespace

VertexPath::VertexPath(std::vector<Vector3> points, bool closed) : vertices(std::move(points)), isClosed(closed) {
    // The repeated vertex goes in before the distances are summed, so that the length includes the
    // closing segment.
    if (isClosed && vertices.size() >= 2 && !(vertices.back() == vertices.front()))
        vertices.push_back(vertices.front());
    size_t count = vertices.size();
    times.assign(count, 0.0f);
    std::vector<float> distances(count, 0.0f);
    for (size_t i = 1; i < count; ++i)
        distances[i] = distances[i - 1] + Vector3::Distance(vertices[i - 1], vertices[i]);
    length = count ? distances.back() : 0.0f;
    for (size_t i = 0; i < count; ++i)
        times[i] = length > 0.0f ? distances[i] / length : 0.0f;
    // When all vertices coincide the times are all 0; a last time of 1 still gives Locate an entry
    // at or after any wrapped time.
    if (count) times.back() = 1.0f;

    // Each vertex faces along the chord of its neighbours; a closed path's ends are neighbours across the seam.
    directions.assign(count, Vector3::Forward());
    for (size_t i = 0; i < count && count >= 2; ++i) {
        // On a closed path the last vertex is a copy of the first, so the neighbours across the
        // seam are count - 2 and 1. An open end stands in for its own missing neighbour, which
        // leaves the chord of its one segment.
        Vector3 before = vertices[i > 0 ? i - 1 : (isClosed ? count - 2 : 0)];
        Vector3 after = vertices[i + 1 < count ? i + 1 : (isClosed ? 1 : count - 1)];
        Vector3 chord = (after - before).Normalized();
        if (chord.SqrMagnitude() > 0.0f) directions[i] = chord;
    }
}

Vector3 VertexPath::FirstPoint() const { return vertices.empty() ? Vector3::Zero() : vertices.front(); }

Vector3 VertexPath::StartToEnd() const {
    return vertices.empty() ? Vector3::Zero() : vertices.back() - vertices.front();
}

VertexPath::Between VertexPath::Locate(float time, EndOfPathInstruction end) const {
    if (vertices.size() < 2) return {};
    float t = WrapPathTime(time, end);
    // Skipping the first entry keeps the index from going below 0. With times 0, 0.25, 0.5, 1 and
    // t = 0.375, the search stops at 0.5: index 1, share 0.5.
    auto after = std::lower_bound(times.begin() + 1, times.end(), t);
    if (after == times.end()) --after;
    size_t index = static_cast<size_t>(after - times.begin()) - 1;
    float span = times[index + 1] - times[index];
    return {index, span > 0.0f ? (t - times[index]) / span : 0.0f};
}

Vector3 VertexPath::PointAtTime(float time, EndOfPathInstruction end) const {
    if (vertices.size() < 2) return FirstPoint();
    Between at = Locate(time, end);
    return Vector3::LerpUnclamped(vertices[at.index], vertices[at.index + 1], at.share);
}

Vector3 VertexPath::PointAtDistance(float distance, EndOfPathInstruction end) const {
    // A distance past the end gives a time above 1, which `end` then settles: 12 along a length of
    // 10 is 1.2, so Loop lands at 2, Reverse at 8 and Stop at 10.
    return PointAtTime(length > 0.0f ? distance / length : 0.0f, end);
}

Vector3 VertexPath::DirectionAtTime(float time, EndOfPathInstruction end) const {
    if (vertices.size() < 2) return Vector3::Forward();
    Between at = Locate(time, end);
    Vector3 direction = Vector3::LerpUnclamped(directions[at.index], directions[at.index + 1], at.share).Normalized();
    // Opposite directions can cancel out in the blend; the direction at the segment's start is
    // used then.
    return direction.SqrMagnitude() > 0.0f ? direction : directions[at.index];
}

PathPlace VertexPath::ClosestPlace(Vector3 point) const {
    if (vertices.size() < 2) return {0.0f, 0.0f, FirstPoint()};
    PathPlace best;
    float bestSquared = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < vertices.size(); ++i) {
        Vector3 a = vertices[i];
        Vector3 segment = vertices[i + 1] - a;
        float squaredLength = segment.SqrMagnitude();
        // Projects the point onto the segment's line and clamps to its ends; a segment of no
        // length counts as its first vertex.
        float share =
            squaredLength > 0.0f ? std::clamp(Vector3::Dot(point - a, segment) / squaredLength, 0.0f, 1.0f) : 0.0f;
        Vector3 onPath = a + segment * share;
        float squared = (point - onPath).SqrMagnitude();
        // The strict comparison keeps the earliest of equally near places.
        if (squared < bestSquared) {
            bestSquared = squared;
            float time = times[i] + (times[i + 1] - times[i]) * share;
            best = {time, time * length, onPath};
        }
    }
    return best;
}

} // namespace engine
