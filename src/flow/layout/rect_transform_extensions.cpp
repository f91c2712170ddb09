#include "flow/layout/rect_transform_extensions.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/layout_group.h"

namespace octolane {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

float RectTransformExtensions::GetWidth(const RectTransform& rt) { return rt.Size().x; }

float RectTransformExtensions::GetHeight(const RectTransform& rt) { return rt.Size().y; }

Vector2 RectTransformExtensions::GetSize(const RectTransform& rt) { return rt.Size(); }

void RectTransformExtensions::SetSize(RectTransform& rt, Vector2 newSize) {
    Vector2 change = newSize - rt.Size();
    Vector2 pivot = rt.Pivot();
    rt.SetOffsetMin(rt.OffsetMin() - Vector2{change.x * pivot.x, change.y * pivot.y});
    rt.SetOffsetMax(rt.OffsetMax() + Vector2{change.x * (1 - pivot.x), change.y * (1 - pivot.y)});
}

void RectTransformExtensions::SetWidth(RectTransform& rt, float width) { SetSize(rt, {width, GetHeight(rt)}); }

void RectTransformExtensions::SetHeight(RectTransform& rt, float height) { SetSize(rt, {GetWidth(rt), height}); }

void RectTransformExtensions::SetDefaultScale(RectTransform& rt) {
    rt.Object().GetTransform().SetLocalScale(Vector3::One());
}

void RectTransformExtensions::SetPivotAndAnchors(RectTransform& rt, Vector2 value) {
    rt.SetPivot(value);
    rt.SetAnchors(value, value);
}

namespace {
void SetLocalXY(RectTransform& rt, float x, float y) {
    engine::Transform& transform = rt.Object().GetTransform();
    transform.SetLocalPosition({x, y, transform.LocalPosition().z});
}
} // namespace

void RectTransformExtensions::SetPositionOfPivot(RectTransform& rt, Vector2 position) {
    SetLocalXY(rt, position.x, position.y);
}

void RectTransformExtensions::SetLeftBottomPosition(RectTransform& rt, Vector2 position) {
    Vector2 size = rt.Size(), pivot = rt.Pivot();
    SetLocalXY(rt, position.x + pivot.x * size.x, position.y + pivot.y * size.y);
}

void RectTransformExtensions::SetLeftTopPosition(RectTransform& rt, Vector2 position) {
    Vector2 size = rt.Size(), pivot = rt.Pivot();
    SetLocalXY(rt, position.x + pivot.x * size.x, position.y - (1 - pivot.y) * size.y);
}

void RectTransformExtensions::SetRightBottomPosition(RectTransform& rt, Vector2 position) {
    Vector2 size = rt.Size(), pivot = rt.Pivot();
    SetLocalXY(rt, position.x - (1 - pivot.x) * size.x, position.y + pivot.y * size.y);
}

void RectTransformExtensions::SetRightTopPosition(RectTransform& rt, Vector2 position) {
    Vector2 size = rt.Size(), pivot = rt.Pivot();
    SetLocalXY(rt, position.x - (1 - pivot.x) * size.x, position.y - (1 - pivot.y) * size.y);
}

void RectTransformExtensions::SetRect(RectTransform& rt, engine::Rect rect) {
    SetSize(rt, {rect.width, rect.height});
    rt.SetAnchoredPosition(rect.Position());
}

void RectTransformUtil::ApplyNormalizedInsets(RectTransform& rt, float, float, float top, float bottom) {
    RectTransform* parent = rt.ParentRectTransform();
    if (!parent) {
        engine::Log::Error("This rect transform has no parent rect transform", &rt);
        return;
    }
    Vector2 parentSize = parent->Size();
    float height = parentSize.y;
    rt.SetAnchors({0, 0.5f}, {1, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    RectTransformExtensions::SetSize(rt, {parentSize.x, height - height * top - height * bottom});
    rt.SetAnchoredPosition({0, (height * bottom - height * top) * 0.5f});
    engine::LayoutGroup::RebuildUnder(rt.Object());
}

} // namespace octolane
