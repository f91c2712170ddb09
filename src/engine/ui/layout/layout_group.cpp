/*
 * Arranges the active children of a rectangle in a row or a column, overwriting their anchors,
 * sizes and positions. Rebuild gathers the children, SizeChildren settles their sizes and the
 * length of the block, and PlaceChildren then positions them. The last two share the children and
 * sizes lists, matched by index, so they must run in that order on the same gathering.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

REFLECT_STRUCT(RectOffset) { FIELDS(left, right, top, bottom); }
REFLECT(LayoutGroup, Component) { FIELDS(padding, spacing, childAlignment, childControlWidth, childControlHeight); }
REFLECT(HorizontalLayoutGroup, LayoutGroup) {}
REFLECT(VerticalLayoutGroup, LayoutGroup) {}

void LayoutGroup::OnEnable() { UISystem::LayoutGroupEnabled(); }

void LayoutGroup::OnDisable() { UISystem::LayoutGroupDisabled(); }

void LayoutGroup::Rebuild() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    children.clear();
    for (const auto& child : Object().Children())
        if (auto* rect = child->GetComponent<RectTransform>(); rect && child->ActiveSelf()) children.push_back(rect);
    // SizeChildren divides by the number of children and takes one from it unsigned, so it must
    // not run on an empty list.
    if (children.empty()) return;

    Rect area = self->GetRect();
    Vector2 inner{area.width - padding.left - padding.right, area.height - padding.top - padding.bottom};
    PlaceChildren(inner, SizeChildren(inner));
}

float LayoutGroup::SizeChildren(Vector2 inner) {
    int axis = Axis();
    int cross = 1 - axis;
    bool controlAlong = axis == 0 ? childControlWidth : childControlHeight;
    bool controlAcross = axis == 0 ? childControlHeight : childControlWidth;
    float gaps = spacing * static_cast<float>(children.size() - 1);
    // Three children in 320 units with a spacing of 10 get (320 - 20) / 3 = 100 each; when the
    // gaps alone overfill the area, the share is 0.
    float share = std::max(0.0f, (inner[axis] - gaps) / static_cast<float>(children.size()));

    sizes.clear();
    float length = gaps;
    for (RectTransform* child : children) {
        // The group places its children from its top-left corner.
        child->SetAnchors({0, 1}, {0, 1});
        // Now that the anchors meet in one point, the size delta is the child's full size.
        Vector2 size = child->SizeDelta();
        if (controlAlong) size[axis] = share;
        if (controlAcross) size[cross] = std::max(0.0f, inner[cross]);
        sizes.push_back(size);
        length += size[axis];
    }
    return length;
}

void LayoutGroup::PlaceChildren(Vector2 inner, float length) {
    int axis = Axis();
    int cross = 1 - axis;
    Vector2 alignment = AnchorFraction(childAlignment);
    // The spare length is split by the alignment: 100 spare at a fraction of 0.5 starts the block
    // 50 in. Children longer than the area make this negative, and the block then sticks out on
    // both sides.
    float along = (inner[axis] - length) * alignment[axis];
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        Vector2 size = sizes[i];
        Vector2 offset; // of the child's top-left corner from the group's, y down
        offset[axis] = along;
        offset[cross] = (inner[cross] - size[cross]) * alignment[cross];
        Vector2 pivot = child.Pivot();
        float x = padding.left + offset.x + size.x * pivot.x;
        // Offsets run down while the rectangle's y runs up, hence the signs. A child 40 high with
        // its pivot at 0.5, under a top padding of 10, lands at -10 - 20 = -30.
        float y = -(padding.top + offset.y) - size.y * (1 - pivot.y);
        child.SetSizeDelta(size);
        child.SetAnchoredPosition({x, y});
        along += size[axis] + spacing;
    }
}

void LayoutGroup::RebuildUnder(const SceneObject& root) {
    if (!root.ActiveInHierarchy()) return;
    // A group here may resize the children, whose own groups read that size, so it runs before the
    // walk goes down.
    for (const auto& component : root.Components())
        if (auto* group = ComponentAs<LayoutGroup>(*component); group && group->Enabled()) group->Rebuild();
    for (const auto& child : root.Children())
        RebuildUnder(*child);
}

} // namespace engine
