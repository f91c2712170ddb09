/*
 * Evaluates straight, Bezier and Catmull-Rom curves through one interface, by parameter or by
 * fraction of arc length. BuildPath walks the curve with GetPoint and records the length so far at
 * each parameter. GetPointOnPath searches that table to turn a fraction of the length back into a
 * parameter, then calls GetPoint. The table does not follow later changes to the nodes, so
 * BuildPath must run again after them.
 */
#include "engine/paths/spline_solvers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The segment of a parameter spread evenly over `segments`, and the parameter within it.
struct SegmentPlace {
    int index = 0;
    float local = 0.0f;
};

SegmentPlace PlaceOf(float t, int segments) {
    float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // t = 1 scales to `segments`, one past the last index, so it is held in the last segment with
    // a local of 1. With 4 segments, t = 0.6 scales to 2.4: index 2, local 0.4. There must be at
    // least one segment, or the index would be -1.
    int index = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    return {index, scaled - static_cast<float>(index)};
}

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only set the tangents there, (p2 - p0) / 2
// and (p3 - p1) / 2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 FirstOrZero(const std::vector<Vector3>& nodes) { return nodes.empty() ? Vector3::Zero() : nodes.front(); }

Vector3 QuadraticBezierPoint(Vector3 start, Vector3 control, Vector3 end, float t) {
    float u = 1.0f - t;
    return start * (u * u) + control * (2.0f * u * t) + end * (t * t);
}

} // namespace

Vector3 CubicBezierPoint(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end, float t) {
    float u = 1.0f - t;
    return start * (u * u * u) + control1 * (3.0f * u * u * t) + control2 * (3.0f * u * t * t) + end * (t * t * t);
}

std::unique_ptr<SplineSolver> SplineSolver::Create(SplineType type, std::vector<Vector3> nodes) {
    switch (type) {
    case SplineType::QuadraticBezier: return std::make_unique<BezierSolver>(std::move(nodes), false);
    case SplineType::CubicBezier: return std::make_unique<BezierSolver>(std::move(nodes), true);
    case SplineType::CatmullRom: return std::make_unique<CatmullRomSolver>(std::move(nodes));
    case SplineType::StraightLine: break;
    }
    // Also reached by a value outside the enum, so the result is never null.
    return std::make_unique<StraightLineSolver>(std::move(nodes));
}

void SplineSolver::BuildPath(int subdivisionsPerSegment) {
    // Both floors keep at least one sample, so even a curve with too few nodes gets a table of two
    // entries, with length 0.
    int samples = std::max(subdivisionsPerSegment, 1) * std::max(SegmentCount(), 1);
    table.clear();
    table.reserve(static_cast<size_t>(samples) + 1);
    Vector3 previous = GetPoint(0.0f);
    float length = 0.0f;
    table.push_back({0.0f, 0.0f});
    for (int k = 1; k <= samples; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(samples);
        Vector3 point = GetPoint(t);
        length += Vector3::Distance(previous, point);
        table.push_back({t, length});
        previous = point;
    }
}

Vector3 SplineSolver::GetPointOnPath(float fraction) const {
    if (table.size() < 2 || PathLength() <= 0.0f) return GetPoint(fraction);
    float target = std::clamp(fraction, 0.0f, 1.0f) * PathLength();
    // The search starts at the second entry so that `before` exists even for a target of 0.
    auto after = std::lower_bound(table.begin() + 1, table.end(), target,
                                  [](const Sample& sample, float length) { return sample.length < length; });
    if (after == table.end()) return GetPoint(1.0f);
    auto before = after - 1;
    float span = after->length - before->length;
    // Between samples the length is taken as linear in t: entries (0.2, 3) and (0.3, 5) with a
    // target of 4 give a share of 0.5 and t = 0.25.
    float share = span > 0.0f ? (target - before->length) / span : 0.0f;
    return GetPoint(before->t + (after->t - before->t) * share);
}

int StraightLineSolver::SegmentCount() const { return std::max(static_cast<int>(nodes.size()) - 1, 0); }

Vector3 StraightLineSolver::GetPoint(float t) const {
    if (nodes.size() < 2) return FirstOrZero(nodes);
    SegmentPlace place = PlaceOf(t, SegmentCount());
    return Vector3::LerpUnclamped(nodes[place.index], nodes[place.index + 1], place.local);
}

void StraightLineSolver::CloseNodes() {
    // A list that already ends on its first node is left alone, so closing twice adds no
    // zero-length segment.
    if (nodes.size() >= 2 && !(nodes.back() == nodes.front())) nodes.push_back(nodes.front());
}

Vector3 BezierSolver::GetPoint(float t) const {
    if (nodes.size() < NodesUsed()) return FirstOrZero(nodes);
    float u = std::clamp(t, 0.0f, 1.0f);
    if (!cubic) return QuadraticBezierPoint(nodes[0], nodes[1], nodes[2], u);
    return CubicBezierPoint(nodes[0], nodes[1], nodes[2], nodes[3], u);
}

void BezierSolver::CloseNodes() {
    if (nodes.size() >= NodesUsed()) nodes[NodesUsed() - 1] = nodes[0];
}

int CatmullRomSolver::SegmentCount() const { return std::max(static_cast<int>(nodes.size()) - 3, 0); }

Vector3 CatmullRomSolver::GetPoint(float t) const {
    // Two or three nodes make no segment; nodes[1] is where the curve would begin.
    if (nodes.size() < 4) return nodes.size() >= 2 ? nodes[1] : FirstOrZero(nodes);
    SegmentPlace place = PlaceOf(t, SegmentCount());
    size_t i = static_cast<size_t>(place.index);
    return CatmullRom(nodes[i], nodes[i + 1], nodes[i + 2], nodes[i + 3], place.local);
}

void CatmullRomSolver::CloseNodes() {
    if (nodes.size() < 4) return;
    // The old guards are dropped. Inner nodes A, B, C become C, A, B, C, A, B, which makes three
    // segments: A to B, B to C and C to A.
    std::vector<Vector3> inner(nodes.begin() + 1, nodes.end() - 1);
    std::vector<Vector3> loop;
    loop.reserve(inner.size() + 3);
    loop.push_back(inner.back());
    loop.insert(loop.end(), inner.begin(), inner.end());
    loop.push_back(inner[0]);
    loop.push_back(inner.size() > 1 ? inner[1] : inner[0]);
    nodes = std::move(loop);
}

} // namespace engine
