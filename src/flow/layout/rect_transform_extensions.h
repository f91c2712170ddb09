#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/scene/camera.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace octolane {

/// Size and corner placement of UI rectangles; sizes change around the pivot.
namespace RectTransformExtensions {

float GetWidth(const engine::RectTransform& rt);
float GetHeight(const engine::RectTransform& rt);
engine::Vector2 GetSize(const engine::RectTransform& rt);
void SetSize(engine::RectTransform& rt, engine::Vector2 newSize);
void SetWidth(engine::RectTransform& rt, float width);
void SetHeight(engine::RectTransform& rt, float height);
void SetDefaultScale(engine::RectTransform& rt);
void SetPivotAndAnchors(engine::RectTransform& rt, engine::Vector2 value);
void SetPositionOfPivot(engine::RectTransform& rt, engine::Vector2 position);
void SetLeftBottomPosition(engine::RectTransform& rt, engine::Vector2 position);
void SetLeftTopPosition(engine::RectTransform& rt, engine::Vector2 position);
void SetRightBottomPosition(engine::RectTransform& rt, engine::Vector2 position);
void SetRightTopPosition(engine::RectTransform& rt, engine::Vector2 position);
/// The rect's size, then its position as the anchored position.
void SetRect(engine::RectTransform& rt, engine::Rect rect);

// Pointer positions in the rectangle's own space. The camera is the one through which the rectangle's canvas takes
// its presses.
engine::Vector2 GetLocalMousePosition(const engine::RectTransform& rt, const engine::PointerEvent& eventData);
engine::Vector2 GetLocalMousePreviousPosition(const engine::RectTransform& rt, const engine::PointerEvent& eventData);
/// The pointer's movement in the rectangle's own directions; zero when the parent is no UI rectangle.
engine::Vector3 GetLocalDeltaFromEventData(const engine::RectTransform& rt, const engine::PointerEvent& eventData);
/// No camera serves a screen-overlay canvas; otherwise the given one, or the canvas's own when none is given.
engine::Vector2 ScreenToLocalPoint(const engine::RectTransform& rt, engine::Vector2 screenPoint,
                                   const engine::Canvas& canvas, const engine::Camera* camera = nullptr);

} // namespace RectTransformExtensions

namespace RectTransformUtil {
/// Spans the parent's width, inset at the top and bottom by fractions of the parent's height; left and right are
/// not applied.
void ApplyNormalizedInsets(engine::RectTransform& rt, float left, float right, float top, float bottom);
} // namespace RectTransformUtil

} // namespace octolane
