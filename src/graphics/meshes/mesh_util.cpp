/*
 * Fills meshes with quads, boxes, grids and nine-patches, and puts them on objects. The builders
 * take the given mesh or create one, drop its old triangles, then write vertices before the
 * indices that refer to them. A nine-patch is made in two stages: CreateNinePatch lays out the
 * triangles, and SetNinePatchXYs and SetNinePatchUVs later place its sixteen vertices without
 * touching them. Quads and nine-patches share one meaning of alignment, kept in both ExtentOf and
 * ComputeAlignmentDecal, which must agree.
 */
#include "graphics/meshes/mesh_util.h"

#include <array>
#include <vector>

#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/resources/shader.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/game_object_extensions.h"
#include "graphics/meshes/cube_mesh_util.h"

namespace octolane::MeshUtil {

using engine::Color;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int NinePatchSide = 4; ///< Vertices along each side.
constexpr int NinePatchVertices = NinePatchSide * NinePatchSide;
constexpr std::string_view SpriteShader = "Sprites/Default";

// A given mesh is refilled in place, so its other users see the new shape, and it is renamed as
// well.
Mesh& Reuse(Mesh* original, std::string_view name) {
    Mesh& mesh = original ? *original : Mesh::Create(name);
    mesh.SetName(name);
    return mesh;
}

struct Extent {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};

// The alignment names the side of the origin on which the quad lies, not the quad's pivot:
// TopRight with 4 by 2 gives left 0, right 4, bottom 0, top 2. Custom is treated as Center.
Extent ExtentOf(QuadAlignment alignment, float w, float h) {
    switch (alignment) {
    case QuadAlignment::Center:
    case QuadAlignment::Custom: return {-w / 2, w / 2, -h / 2, h / 2};
    case QuadAlignment::TopLeft: return {-w, 0, 0, h};
    case QuadAlignment::TopCenter: return {-w / 2, w / 2, 0, h};
    case QuadAlignment::TopRight: return {0, w, 0, h};
    case QuadAlignment::LeftCenter: return {-w, 0, -h / 2, h / 2};
    case QuadAlignment::RightCenter: return {0, w, -h / 2, h / 2};
    case QuadAlignment::BottomLeft: return {-w, 0, -h, 0};
    case QuadAlignment::BottomCenter: return {-w / 2, w / 2, -h, 0};
    case QuadAlignment::BottomRight: return {0, w, -h, 0};
    }
    return {};
}

/// Vertex (row, column) of a nine-patch takes (columns[column], rows[row]).
template <class Point, class Make>
void FillNinePatch(std::vector<Point>& points, const std::array<float, 4>& columns, const std::array<float, 4>& rows,
                   Make make) {
    // The at() call throws when the mesh holds fewer than 16 points, so the patch must have been
    // built first; points past the sixteenth stay as they are.
    for (int row = 0; row < NinePatchSide; ++row)
        for (int column = 0; column < NinePatchSide; ++column)
            points.at(static_cast<size_t>(row) * NinePatchSide + column) =
                make(columns[static_cast<size_t>(column)], rows[static_cast<size_t>(row)]);
}

} // namespace

Mesh& CreateQuad(Mesh* original, int width, int height, Color color) {
    return CreateQuad(original, static_cast<float>(width), static_cast<float>(height), QuadAlignment::Center, color,
                      color, color, color);
}

Mesh& CreateQuad(Mesh* original, float width, float height, QuadAlignment alignment, Color topLeftColor,
                 Color topRightColor, Color bottomLeftColor, Color bottomRightColor) {
    Mesh& mesh = Reuse(original, "Quad");
    Extent e = ExtentOf(alignment, width, height);
    // Vertex order is top right, bottom right, top left, bottom left; the texture coordinates and
    // colours below follow it, though the colour parameters start at top left.
    const Vector3 positions[] = {
        {e.right, e.top, 0}, {e.right, e.bottom, 0}, {e.left, e.top, 0}, {e.left, e.bottom, 0}};
    const Vector2 uvs[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    // Both triangles run clockwise as seen by a camera looking along +z.
    const int indices[] = {0, 1, 2, 2, 1, 3};
    const Color colors[] = {topRightColor, bottomRightColor, topLeftColor, bottomLeftColor};
    mesh.SetTriangles(std::span<const int>{}, 0, false);
    mesh.SetVertices(positions);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(indices);
    mesh.SetColors(colors);
    return mesh;
}

void ComputeAlignmentDecal(QuadAlignment alignment, float& dx, float& dy) {
    dx = 0;
    dy = 0;
    switch (alignment) {
    case QuadAlignment::TopLeft: dx = -1, dy = 1; break;
    case QuadAlignment::TopCenter: dy = 1; break;
    case QuadAlignment::TopRight: dx = 1, dy = 1; break;
    case QuadAlignment::LeftCenter: dx = -1; break;
    case QuadAlignment::RightCenter: dx = 1; break;
    case QuadAlignment::BottomLeft: dx = -1, dy = -1; break;
    case QuadAlignment::BottomCenter: dy = -1; break;
    case QuadAlignment::BottomRight: dx = 1, dy = -1; break;
    case QuadAlignment::Center:
    case QuadAlignment::Custom: break;
    }
}

Mesh& CreateCube(Mesh* original, float width, float height, float length, float widthTiling, float heightTiling,
                 float lengthTiling) {
    Mesh& mesh = Reuse(original, "Cube");
    CubeMeshUtil::MakeCubeMesh(mesh, width, height, length, widthTiling, heightTiling, lengthTiling);
    return mesh;
}

Mesh& CreatePlane(Mesh* original, float width, float height, int widthSegments, int heightSegments) {
    Mesh& mesh = Reuse(original, "Plane");
    auto w = static_cast<float>(widthSegments);
    auto h = static_cast<float>(heightSegments);
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    for (int y = 0; y <= heightSegments; ++y) {
        for (int x = 0; x <= widthSegments; ++x) {
            auto fx = static_cast<float>(x);
            auto fy = static_cast<float>(y);
            // Places are centred on the origin: width 4 in 2 segments gives x = -2, 0, 2. The
            // segment counts are divisors, hence their minimum of 1.
            positions.push_back({(width / w) * fx - width / 2, (height / h) * fy - height / 2, 0});
            uvs.push_back({(1 / w) * fx, (1 / h) * fy});
        }
    }
    std::vector<int> indices;
    for (int y = 0; y < heightSegments; ++y) {
        for (int x = 0; x < widthSegments; ++x) {
            // A row holds one vertex more than it has segments. With 2 segments across, the second
            // cell of the bottom row has a = 1 and b = 4, the vertex right above a.
            int a = y * (widthSegments + 1) + x;
            int b = a + widthSegments + 1;
            indices.insert(indices.end(), {a, b, a + 1, b, b + 1, a + 1});
        }
    }
    mesh.SetTriangles(std::span<const int>{}, 0, false);
    mesh.SetVertices(positions);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(indices);
    mesh.RecalculateNormals();
    return mesh;
}

Mesh& CreateNinePatch(Mesh* original, float /*width*/, float /*height*/) {
    Mesh& mesh = Reuse(original, "NinePatch");
    // All points start at the origin, whatever the width and height, so the patch shows nothing
    // until SetNinePatchXYs spreads them.
    std::vector<Vector3> positions(NinePatchVertices);
    std::vector<Vector2> uvs(NinePatchVertices);
    std::vector<int> indices;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The cell in row 1, column 2 starts at vertex 6 and uses 6, 7, 10 and 11.
            int a = NinePatchSide * r + c;
            indices.insert(indices.end(), {a, a + 4, a + 1, a + 4, a + 5, a + 1});
        }
    }
    mesh.SetTriangles(std::span<const int>{}, 0, false);
    mesh.SetVertices(positions);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(indices);
    return mesh;
}

void SetMeshColor(Mesh& mesh, Color color) {
    // One colour for each present vertex, so call this after the vertices are set, and again when
    // their number changes.
    std::vector<Color> colors(mesh.Vertices().size(), color);
    mesh.SetColors(colors);
}

void SetNinePatchXYs(Mesh& mesh, float width, float height, float left, float right, float top, float bottom,
                     QuadAlignment alignment) {
    float dx = 0;
    float dy = 0;
    ComputeAlignmentDecal(alignment, dx, dy);
    // Shifts the centred patch by half its size per decal step: width 100 with dx = -1 gives x0 =
    // -100, so the right edge lies at 0, as in ExtentOf.
    float x0 = (width / 2) * dx - width / 2;
    float y0 = (height / 2) * dy - height / 2;
    float x1 = x0 + left;
    float y1 = y0 + bottom;
    // Only the middle span takes up the remaining size. Centred, width 100 with borders of 10
    // gives -50, -40, 40, 50; borders wider in sum than the width make the inner columns cross.
    std::array<float, 4> columns{x0, x1, x1 + (width - left - right), x0 + width};
    std::array<float, 4> rows{y0, y1, y1 + (height - top - bottom), y0 + height};
    std::vector<Vector3> positions = mesh.Vertices();
    FillNinePatch(positions, columns, rows, [](float x, float y) { return Vector3(x, y, 0); });
    mesh.SetVertices(positions);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

void SetNinePatchUVs(Mesh& mesh, float left, float right, float top, float bottom) {
    // Left and right borders of 0.25 give 0, 0.25, 0.75, 1.
    std::array<float, 4> columns{0, left, left + (1 - left - right), 1};
    std::array<float, 4> rows{0, bottom, bottom + (1 - top - bottom), 1};
    std::vector<Vector2> uvs = mesh.Uvs();
    FillNinePatch(uvs, columns, rows, [](float u, float v) { return Vector2(u, v); });
    mesh.SetUvs(uvs);
}

engine::Material* EnsureSpriteMaterial(engine::Renderer& renderer) {
    if (renderer.SharedMaterial()) return renderer.SharedMaterial();
    if (!engine::Shader::Find(SpriteShader)) return nullptr;
    engine::Material& material = engine::Material::Create(SpriteShader);
    renderer.SetSharedMaterial(&material);
    return &material;
}

void RequireMeshComponents(engine::SceneObject& object) {
    GameObjectExtensions::GetOrCreateComponent<engine::MeshFilter>(object);
    GameObjectExtensions::GetOrCreateComponent<engine::MeshRenderer>(object);
}

void SetMesh(engine::SceneObject& object, Mesh& mesh, engine::Texture* texture) {
    auto& filter = GameObjectExtensions::GetOrCreateComponent<engine::MeshFilter>(object);
    auto& renderer = GameObjectExtensions::GetOrCreateComponent<engine::MeshRenderer>(object);
    // The texture goes on the shared material, so other renderers that use it show the texture
    // too. Without a material the mesh is still set.
    if (engine::Material* material = EnsureSpriteMaterial(renderer)) material->SetMainTexture(texture);
    filter.SetMesh(&mesh);
}

} // namespace octolane::MeshUtil
