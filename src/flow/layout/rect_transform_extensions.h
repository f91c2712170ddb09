#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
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

} // namespace RectTransformExtensions

namespace RectTransformUtil {
/// Spans the parent's width, inset at the top and bottom by fractions of the parent's height; left and right are
/// not applied.
void ApplyNormalizedInsets(engine::RectTransform& rt, float left, float right, float top, float bottom);
} // namespace RectTransformUtil

} // namespace octolane
