#pragma once

#include "engine/math/color.h"
#include "graphics/meshes/quad_alignment.h"

namespace engine {
class Material;
class Mesh;
class Renderer;
class SceneObject;
class Texture;
} // namespace engine

/// Builders of small meshes in code. Each refills `original` when given, else makes a mesh that the caller owns.
/// Flat meshes lie in z = 0 and face a camera that looks along +z.
namespace octolane::MeshUtil {

engine::Mesh& CreateQuad(engine::Mesh* original, int width, int height, engine::Color color);
engine::Mesh& CreateQuad(engine::Mesh* original, float width, float height, QuadAlignment alignment,
                         engine::Color topLeftColor, engine::Color topRightColor, engine::Color bottomLeftColor,
                         engine::Color bottomRightColor);
/// The direction in which the alignment pushes a quad away from the origin, each axis −1, 0 or 1.
void ComputeAlignmentDecal(QuadAlignment alignment, float& dx, float& dy);
engine::Mesh& CreateCube(engine::Mesh* original, float width, float height, float length, float widthTiling,
                         float heightTiling, float lengthTiling);
/// Both segment counts must be at least 1.
engine::Mesh& CreatePlane(engine::Mesh* original, float width, float height, int widthSegments, int heightSegments);
/// 16 vertices in four rows of four, from the bottom; the places come from SetNinePatchXYs and SetNinePatchUVs.
engine::Mesh& CreateNinePatch(engine::Mesh* original, float width, float height);
void SetMeshColor(engine::Mesh& mesh, engine::Color color);
/// Border cells keep their sizes whatever the whole size.
void SetNinePatchXYs(engine::Mesh& mesh, float width, float height, float left, float right, float top, float bottom,
                     QuadAlignment alignment);
/// Borders are fractions of the texture.
void SetNinePatchUVs(engine::Mesh& mesh, float left, float right, float top, float bottom);
/// Shows the mesh with the texture on the object, with an unlit sprite material when its renderer has none.
void SetMesh(engine::SceneObject& object, engine::Mesh& mesh, engine::Texture* texture);
/// The mesh filter and mesh renderer that a mesh-building component needs on its object, added when missing.
void RequireMeshComponents(engine::SceneObject& object);
/// The renderer's shared material, made "Sprites/Default" when it has none; nullptr without that shader.
engine::Material* EnsureSpriteMaterial(engine::Renderer& renderer);

} // namespace octolane::MeshUtil
