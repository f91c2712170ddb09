#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/text/text_settings.h"

namespace engine {

class RectTransform;

/// Space kept free inside the edges of a rectangle, in its units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

/// Places the active children of its rectangle one after another along an axis, with padding and spacing, aligned
/// as a block within what is left. Children keep their own size unless the group controls it: along the axis they
/// then share the length, across it they fill the group.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0; ///< Units between neighbours.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;

    /// Places the children now.
    void Rebuild();
    /// Rebuilds every enabled group under the object, parents before their children.
    static void RebuildUnder(const SceneObject& root);
    /// Counted by the UI, which walks no tree for groups while none is enabled: most screens have none.
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// 0 lays the children out left to right, 1 top to bottom.
    virtual int Axis() const = 0;

private:
    /// Fills `sizes` with the children's sizes within the inner area, and gives their length along the axis, spacing
    /// included.
    float SizeChildren(Vector2 inner);
    /// Places the sized children as a block of that length, aligned within the inner area.
    void PlaceChildren(Vector2 inner, float length);

    // Rebuild's lists, kept for their room: every frame lays the groups out again.
    std::vector<RectTransform*> children;
    std::vector<Vector2> sizes;
};

/// Lays its children out left to right.
class HorizontalLayoutGroup : public LayoutGroup {
protected:
    int Axis() const override { return 0; }
};

/// Lays its children out top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
protected:
    int Axis() const override { return 1; }
};

} // namespace engine
