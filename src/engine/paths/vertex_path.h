#pragma once

#include <span>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

/// What a query past either end of a path does.
enum class EndOfPathInstruction {
    Loop = 0,    ///< Starts again from the beginning.
    Reverse = 1, ///< Runs back and forth.
    Stop = 2,    ///< Holds at the end.
};

/// Where a point lies along a path: normalised time and distance from the start.
struct PathPlace {
    float time = 0.0f;
    float distance = 0.0f;
    Vector3 point;
};

/// A path sampled into evenly spaced vertices in world space, for queries by distance or normalised time. A closed
/// path repeats its first vertex at the end, so that time 1 is where it began.
class VertexPath {
public:
    VertexPath() = default;
    /// The vertices in order; a closed path is joined back to its first vertex.
    VertexPath(std::vector<Vector3> vertices, bool isClosed);

    float Length() const { return length; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    std::span<const Vector3> Vertices() const { return vertices; }

    Vector3 FirstPoint() const;
    /// The displacement from the first vertex to the last; zero for a closed path.
    Vector3 StartToEnd() const;

    Vector3 PointAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 PointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    /// The unit direction of travel.
    Vector3 DirectionAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    /// The place on the path nearest to a world point.
    PathPlace ClosestPlace(Vector3 point) const;

private:
    /// The segment that holds a time in [0, 1], and the share of the way along it.
    struct Between {
        size_t index = 0;
        float share = 0.0f;
    };
    Between Locate(float time, EndOfPathInstruction end) const;

    std::vector<Vector3> vertices;
    std::vector<Vector3> directions;
    std::vector<float> times; ///< Distance from the start over the length, at each vertex.
    float length = 0.0f;
    bool isClosed = false;
};

} // namespace engine
