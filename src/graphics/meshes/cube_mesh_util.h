#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
}

/// The tables of a 24-vertex box with outward faces: length along x, width along y, height along z, and per-face
/// texture tiling.
namespace octolane::CubeMeshUtil {

std::vector<engine::Vector3> GetVertices(float width, float height, float length);
std::vector<engine::Vector3> GetNormals();
std::vector<engine::Vector2> GetUVsMap(float widthTiling, float heightTiling, float lengthTiling);
std::vector<int> GetTriangles();
void MakeCubeMesh(engine::Mesh& mesh, float width, float height, float length, float widthTiling, float heightTiling,
                  float lengthTiling);
engine::Vector2 Mul(engine::Vector2 self, float x, float y);

} // namespace octolane::CubeMeshUtil
