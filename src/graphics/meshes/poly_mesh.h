#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/resources/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "foundation/vectors/axes.h"

namespace octolane {

/// A filled flat mesh from a closed outline of key points with optional curved edges, laid into one of three
/// planes of the object, with texture coordinates, a material and the outline given to its 2D polygon colliders.
class PolyMesh : public engine::Component {
public:
    static constexpr float MinCurveDetail = 0.01f;
    static constexpr float MaxCurveDetail = 1.0f;

    // Replacing the outline does not rebuild: NotifyGeometryChange does.
    const std::vector<engine::Vector3>& KeyPoints() const { return keyPoints; }
    void SetKeyPoints(std::vector<engine::Vector3> value) { keyPoints = std::move(value); }
    const std::vector<engine::Vector3>& CurvePoints() const { return curvePoints; }
    void SetCurvePoints(std::vector<engine::Vector3> value) { curvePoints = std::move(value); }
    const std::vector<bool>& IsCurve() const { return isCurve; }
    void SetIsCurve(std::vector<bool> value) { isCurve = std::move(value); }
    float CurveDetail() const { return curveDetail; }
    /// Kept within 0.01..1, so that sampling always ends.
    void SetCurveDetail(float value);
    engine::Transform& GetTransform() const;
    octolane::SpacePlane GetSpacePlane() const { return spacePlane; }
    /// Rebuilds when the plane changes.
    void SetSpacePlane(octolane::SpacePlane value);
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value);
    void SetSprite(engine::Sprite* value) { sprite = value; }

    void NotifyGeometryChange() { BuildMesh(); }
    void BuildMesh();
    void BuildMeshIfNeeded();
    void BuildMaterial();
    void BuildMaterialIfNeeded();
    /// The outline with its curved edges sampled; a curve's end is the next key point.
    std::vector<engine::Vector3> GetEdgePoints() const;
    /// The mesh it built last; nullptr before.
    engine::Mesh* BuiltMesh() const { return builtMesh.Get(); }

    static engine::Vector3 ToPlanePoint(engine::Vector3 point, octolane::SpacePlane fromPlane,
                                        octolane::SpacePlane toPlane);
    static std::vector<engine::Vector3> ToPlanePoints(const std::vector<engine::Vector3>& list,
                                                      octolane::SpacePlane fromPlane, octolane::SpacePlane toPlane);
    /// In place, from ForwardXY.
    static std::vector<engine::Vector3>& ToPlanePoints(std::vector<engine::Vector3>& array,
                                                       octolane::SpacePlane spacePlane);
    void UpdateCollider(const std::vector<engine::Vector3>& points, const std::vector<int>& tris);
    /// Clockwise from a through b to c.
    static bool IsRightTurn(const std::vector<engine::Vector3>& points, engine::Vector3 a, engine::Vector3 b,
                            engine::Vector3 c);
    static bool IntersectsExistingLines(const std::vector<engine::Vector3>& points, engine::Vector3 a,
                                        engine::Vector3 b);
    /// In x and y; segments that share an end point do not meet, collinear ones do.
    static bool LinesIntersect(const std::vector<engine::Vector3>& points, engine::Vector3 point1,
                               engine::Vector3 point2, engine::Vector3 point3, engine::Vector3 point4);

    void OnCreated() override;
    void OnWake() override;

private:
    REFLECT_FRIEND(PolyMesh);

    std::vector<engine::Vector2> TextureCoordinates(const std::vector<engine::Vector3>& points) const;

    octolane::SpacePlane spacePlane = octolane::SpacePlane::ForwardXY;
    std::vector<engine::Vector3> keyPoints;   ///< The outline, in the authoring frame (x, y).
    std::vector<engine::Vector3> curvePoints; ///< Per key point: where its edge to the next bends toward.
    std::vector<bool> isCurve;                ///< Per key point: whether its edge to the next is curved.
    float curveDetail = 0.1f;                 ///< Sampling step, a fraction of a curved edge, 0.01..1.
    engine::Vector2 uvPosition;               ///< Texture offset without a sprite.
    float uvScale = 1.0f;                     ///< Texture coordinates are divided by it, without a sprite.
    float uvRotation = 0.0f;                  ///< Degrees, counter-clockwise, without a sprite.
    engine::Ref<engine::Sprite> sprite;
    bool deformableSprite = true; ///< The sprite's corners on the first four edge points, not over the bounds.
    engine::Color color = engine::Color::White();
    float colliderDepth = 1.0f;
    bool buildColliderEdges = true;
    bool buildColliderFront = false;
    engine::Ref<engine::Mesh> builtMesh;
};

} // namespace octolane
