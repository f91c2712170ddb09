#pragma once

#include <span>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/scene/renderer.h"

namespace engine {

/// A ribbon through points that turns to face the camera, its width and colour blended from start to end; a colour's
/// alpha fades it. Drawn with "Sprites/Default" unless a material is set.
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::span<const Vector3> values);

    float StartWidth() const { return startWidth; }
    float EndWidth() const { return endWidth; }
    void SetWidth(float value) { startWidth = endWidth = value; }
    void SetStartColor(Color value) { startColor = value; }
    void SetEndColor(Color value) { endColor = value; }
    /// Points in world space, or in the object's space.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    Bounds GetBounds() const override;
    void Collect(DrawList& list) override;
    void OnDestroy() override;

protected:
    /// Hands the frame a ribbon through points in world space, turned to face the pass's camera.
    void DrawRibbon(DrawList& list, std::span<const Vector3> worldPoints, bool closed);
    /// The points in world space.
    void WorldPoints(std::vector<Vector3>& result) const;
    Mesh& RibbonMesh();

    std::vector<Vector3> scratch; ///< Reused for world points, so that drawing allocates nothing.

private:
    REFLECT_FRIEND(LineRenderer);

    void BuildRibbon(std::span<const Vector3> worldPoints, const Vector3& cameraPosition, bool closed);

    std::vector<Vector3> positions;
    float startWidth = 0.1f; ///< World units.
    float endWidth = 0.1f;   ///< World units.
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

    Ref<Mesh> ribbon;
    std::vector<Vector3> ribbonVertices;
    std::vector<Color> ribbonColors;
    std::vector<Vector2> ribbonUvs;
    std::vector<int> ribbonIndices;
};

} // namespace engine
