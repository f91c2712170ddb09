/*
 * Records where the object has been and draws it as a ribbon. OnLateFrame drops expired points and
 * adds new ones at the back, so the queue runs from oldest to newest; Collect walks it backwards.
 */
#include "engine/render/scene/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"

namespace engine {

REFLECT(TrailRenderer, LineRenderer) { FIELDS(time, minVertexDistance, emitting); }

void TrailRenderer::OnEnable() {
    LineRenderer::OnEnable();
    // Otherwise a ribbon would join the old points to wherever the object is enabled again.
    points.clear();
}

void TrailRenderer::AddPosition(Vector3 position) { points.push_back({position, Time::Elapsed()}); }

void TrailRenderer::OnLateFrame() {
    double now = Time::Elapsed();
    // Points are added in order of time, so the first one young enough ends the search.
    while (!points.empty() && now - points.front().born > time)
        points.pop_front();
    // Comes after the expiry, so a trail that stops emitting still fades away.
    if (!emitting) return;
    Vector3 here = GetTransform().Position();
    if (points.empty() || Vector3::Distance(points.back().position, here) >= minVertexDistance) AddPosition(here);
}

Bounds TrailRenderer::GetBounds() const {
    if (points.empty()) return {GetTransform().Position(), Vector3::Zero()};
    Bounds bounds{points[0].position, Vector3::Zero()};
    for (const Point& p : points)
        bounds.Encapsulate(p.position);
    bounds.Encapsulate(GetTransform().Position());
    bounds.Expand(Mathf::Max(StartWidth(), EndWidth()));
    return bounds;
}

void TrailRenderer::Collect(DrawList& list) {
    // Newest first, so that the start width and colour sit at the object; the object itself leads the ribbon.
    scratch.clear();
    if (emitting) scratch.push_back(GetTransform().Position());
    // Counts down without letting the unsigned index pass below zero; points that coincide with
    // the last one kept are skipped.
    for (size_t i = points.size(); i-- > 0;)
        if (scratch.empty() || Vector3::Distance(scratch.back(), points[i].position) > 1e-5f)
            scratch.push_back(points[i].position);
    DrawRibbon(list, scratch, false);
}

} // namespace engine
