#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

enum class SplineType { StraightLine = 0, QuadraticBezier = 1, CubicBezier = 2, CatmullRom = 3 };

/// A curve through (or shaped by) a list of nodes, evaluated at a parameter in [0, 1], or at a fraction of its arc
/// length once BuildPath has made the arc-length table.
class SplineSolver {
public:
    explicit SplineSolver(std::vector<Vector3> nodes) : nodes(std::move(nodes)) {}
    virtual ~SplineSolver() = default;

    /// The solver for the type, over the nodes.
    static std::unique_ptr<SplineSolver> Create(SplineType type, std::vector<Vector3> nodes);

    virtual SplineType Type() const = 0;
    /// The point at a parameter, clamped to [0, 1].
    virtual Vector3 GetPoint(float t) const = 0;
    /// Makes the curve end where it begins; the arc-length table is to be built again.
    void ClosePath() {
        CloseNodes();
        table.clear();
    }

    /// Builds the arc-length table, with that many subdivisions for each segment between nodes.
    void BuildPath(int subdivisionsPerSegment);
    /// The point at a fraction of the arc length, clamped to [0, 1]; by parameter until the table is built.
    Vector3 GetPointOnPath(float fraction) const;
    /// The arc length as the table measures it; 0 before BuildPath.
    float PathLength() const { return table.empty() ? 0.0f : table.back().length; }

    std::vector<Vector3>& Nodes() { return nodes; }
    const std::vector<Vector3>& Nodes() const { return nodes; }

protected:
    /// Segments between nodes, each given an equal share of the parameter.
    virtual int SegmentCount() const = 0;
    virtual void CloseNodes() = 0;

    std::vector<Vector3> nodes;

private:
    struct Sample {
        float t = 0.0f;
        float length = 0.0f; ///< Arc length from the start up to t.
    };
    std::vector<Sample> table;
};

/// Straight segments from node to node.
class StraightLineSolver final : public SplineSolver {
public:
    using SplineSolver::SplineSolver;
    SplineType Type() const override { return SplineType::StraightLine; }
    Vector3 GetPoint(float t) const override;

protected:
    /// Adds a last segment back to the first node.
    void CloseNodes() override;
    int SegmentCount() const override;
};

/// One Bezier curve of its nodes: start, one control (quadratic) or two (cubic), end.
class BezierSolver final : public SplineSolver {
public:
    /// `cubic` picks four nodes, else three.
    BezierSolver(std::vector<Vector3> nodes, bool cubic) : SplineSolver(std::move(nodes)), cubic(cubic) {}
    SplineType Type() const override { return cubic ? SplineType::CubicBezier : SplineType::QuadraticBezier; }
    Vector3 GetPoint(float t) const override;

protected:
    /// Moves the end onto the start.
    void CloseNodes() override;
    int SegmentCount() const override { return 1; }

private:
    size_t NodesUsed() const { return cubic ? 4 : 3; }

    bool cubic = true;
};

/// A Catmull-Rom curve through every node but the first and the last, which only shape its two ends.
class CatmullRomSolver final : public SplineSolver {
public:
    using SplineSolver::SplineSolver;
    SplineType Type() const override { return SplineType::CatmullRom; }
    Vector3 GetPoint(float t) const override;

protected:
    /// Joins the last inner node smoothly back to the first: the guard nodes become the neighbours across the seam.
    void CloseNodes() override;
    int SegmentCount() const override;
};

/// The point at t in [0, 1] of the cubic Bezier curve from start to end shaped by the two controls.
Vector3 CubicBezierPoint(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end, float t);

} // namespace engine
