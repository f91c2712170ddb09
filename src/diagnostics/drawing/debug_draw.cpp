/*
 * Queues debug shapes for the run, paints them through the main camera and removes them when their
 * time is up. The static Draw functions add a shape and return it, so that the caller can go on to
 * set its colour, lifetime or anchor. Paint, called by the painter component on the same object,
 * draws the queue and marks each shape as drawn. The frame and physics callbacks expire just the
 * marked shapes, first listing them and then erasing them together.
 */
#include "diagnostics/drawing/debug_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/render/scene/camera.h"
#include "foundation/scene/game_object_extensions.h"

namespace octolane {

// Keeps small circles from collapsing into a few lines, and the segment count above zero, since
// the circle's Draw divides by it.
constexpr int FewestCircleSegments = 6;

namespace {

/// The shapes of the run, and those that have expired and wait to be taken out.
struct DrawQueue {
    DebugDraw::Queue primitives;
    // Plain pointers, used to recognise shapes; the queue owns them, so this list must be emptied
    // in the same step that erases them.
    std::vector<const DebugDrawPrimitive*> primitivesToDelete;
};
engine::RunLocal<DrawQueue> queue;

template <class Shape>
Shape& Enqueue(std::shared_ptr<Shape> shape) {
    // Taken before the move, which leaves the shared pointer empty. The queue stores pointers, so
    // the reference survives its growth, but it ends when the shape expires and must not be kept
    // beyond that.
    Shape& queued = *shape;
    queue->primitives.push_back(std::move(shape));
    return queued;
}

} // namespace

DebugDrawRectangle& DebugDraw::DrawRectangle(float x, float y, float width, float height) {
    auto shape = std::make_shared<DebugDrawRectangle>();
    shape->rect = {x, y, width, height};
    return Enqueue(std::move(shape));
}

DebugDrawRectangle& DebugDraw::DrawArea(engine::Vector2 from, engine::Vector2 to) {
    // The corners (5, 2) and (1, 8) give x 1, y 2, width 4 and height 6.
    return DrawRectangle(std::min(from.x, to.x), std::min(from.y, to.y), std::abs(from.x - to.x),
                         std::abs(from.y - to.y));
}

DebugDrawRectangle& DebugDraw::DrawBox(engine::Vector2 center, engine::Vector2 halfSize) {
    return DrawArea(center - halfSize, center + halfSize);
}

DebugDrawRectangle& DebugDraw::DrawBounds(const engine::Bounds& bounds) {
    return DrawBox({bounds.center.x, bounds.center.y}, {bounds.extents.x, bounds.extents.y});
}

DebugDrawLine& DebugDraw::DrawLine(engine::Vector3 from, engine::Vector3 to) {
    auto shape = std::make_shared<DebugDrawLine>();
    shape->from = from;
    shape->to = to;
    return Enqueue(std::move(shape));
}

DebugDrawPoint& DebugDraw::DrawPoint(engine::Vector3 position) {
    auto shape = std::make_shared<DebugDrawPoint>();
    shape->position = position;
    return Enqueue(std::move(shape));
}

DebugDrawCircle& DebugDraw::DrawCircle(engine::Vector2 center, float radius) {
    auto shape = std::make_shared<DebugDrawCircle>();
    shape->center = center;
    shape->radius = radius;
    // The fraction is cut before halving: a radius of 30.9 gives 15 segments, while 9 gives 4,
    // raised to 6.
    shape->segmentCount = std::max(FewestCircleSegments, static_cast<int>(radius) / 2);
    return Enqueue(std::move(shape));
}

DebugDrawText& DebugDraw::DrawText(engine::Vector3 position, std::string_view text) {
    auto shape = std::make_shared<DebugDrawText>();
    shape->position = position;
    shape->text = text;
    return Enqueue(std::move(shape));
}

DebugDrawText& DebugDraw::DrawText(float x, float y, std::string_view text) { return DrawText({x, y, 0}, text); }

const DebugDraw::Queue& DebugDraw::primitives() { return queue->primitives; }

// The painter must sit on this very object, because it looks there for the DebugDraw to call.
void DebugDraw::OnWake() { GameObjectExtensions::GetOrCreateComponent<DebugDrawPainter>(Object()); }

void DebugDraw::OnFrame() {
    ExpireAfterUpdate();
    DeleteMarked();
}

// Physics steps need not match frames one to one, so shapes with the FixedUpdate lifetime are
// expired here and not in OnFrame.
void DebugDraw::OnPhysicsStep() {
    ExpireAfterPhysicsStep();
    DeleteMarked();
}

void DebugDraw::ExpireAfterUpdate() {
    auto delta = static_cast<float>(engine::Time::Delta());
    for (const auto& shape : queue->primitives) {
        // A shape that has not been painted yet loses no time, so one queued before there is a
        // painter or a camera still gets its turn.
        if (!shape->drawn) continue;
        bool expired = shape->timeToLive == DebugDrawingTimeToLive::Update;
        if (shape->timeToLive == DebugDrawingTimeToLive::Seconds) {
            // With 0.05 seconds and frames of 0.02, the rest is 0.03, 0.01 and then -0.01, so the
            // shape goes at the third update after it was first drawn.
            shape->secondsToLive -= delta;
            expired = shape->secondsToLive <= 0;
        }
        // Marked, not erased, because the loop is still walking the queue.
        if (expired) queue->primitivesToDelete.push_back(shape.get());
    }
}

void DebugDraw::ExpireAfterPhysicsStep() {
    for (const auto& shape : queue->primitives)
        if (shape->drawn && shape->timeToLive == DebugDrawingTimeToLive::FixedUpdate)
            queue->primitivesToDelete.push_back(shape.get());
}

void DebugDraw::DeleteMarked() {
    DrawQueue& shapes = *queue;
    if (shapes.primitivesToDelete.empty()) return;
    // Matches by address and keeps the order of the rest. Each queued shape searches the whole
    // list, so the cost grows with queued times marked shapes.
    std::erase_if(shapes.primitives, [&](const std::shared_ptr<DebugDrawPrimitive>& shape) {
        return std::ranges::find(shapes.primitivesToDelete, shape.get()) != shapes.primitivesToDelete.end();
    });
    shapes.primitivesToDelete.clear();
}

void DebugDraw::Paint() {
    engine::Camera* camera = engine::Camera::Main();
    // Without a camera no shape is marked as drawn, so none expires either.
    if (!camera) return;
    if (!style) {
        style = engine::GuiStyle::Label();
        style->padding = {};
    }
    // All texts of the pass share this one style, and each sets its own font, size and alignment
    // in it before drawing.
    DebugDrawContext context{*camera, *style, DefaultFont.Get()};
    // Only the shapes queued before the pass: a shape queued while drawing waits for the next one.
    Queue shapes = queue->primitives;
    for (const auto& shape : shapes) {
        shape->Draw(context, shape->Offset());
        // The copied queue points to the same shapes, so the expiry steps see this mark.
        shape->drawn = true;
    }
}

void DebugDrawPainter::OnGui() {
    if (DebugDraw* draw = GetComponent<DebugDraw>()) draw->Paint();
}

REFLECT_ENUM(DebugDrawingTimeToLive, FixedUpdate, Update, Seconds, Always);
REFLECT(DebugDraw, engine::Component) {
    FIELDS(DefaultFont, FontSmall, FontNormal, FontBold, FontCondensed, FontCondensedBold);
}
REFLECT(DebugDrawPainter, engine::GuiBehaviour) {}

} // namespace octolane
