/*
 * Draws a sprite through a small mesh of its own, built on demand. Collect compares the sprite,
 * colour and flips with those the mesh was last built for and calls Rebuild only on a difference,
 * so the setters need only store their value. The pose is applied through the item's matrix, so
 * moving the object rebuilds nothing.
 */
#include "engine/render/scene/sprite_renderer.h"

#include "engine/render/resources/default_materials.h"
#include "engine/render/resources/shader.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

REFLECT(SpriteRenderer, Renderer) { FIELDS(sprite, color, flipX, flipY); }

namespace {

// Two triangles that share the diagonal from bottom left (0) to top right (2).
constexpr int QuadIndices[6] = {0, 1, 2, 0, 2, 3};

} // namespace

void SpriteRenderer::Rebuild(const Sprite& shown) {
    // The mesh is made once and refilled by later rebuilds.
    if (!quad) {
        Mesh& mesh = Mesh::Create("Sprite");
        mesh.MarkDynamic();
        quad = mesh;
    }
    Vector2 size = shown.Size();
    Vector2 pivot = shown.Pivot();
    // The pivot is a fraction of the size and lands on the object's origin. Size (2, 4) with pivot
    // (0.5, 0) gives left -1, right 1, bottom 0, top 4.
    float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
    float right = left + size.x, top = bottom + size.y;
    Rect uv = shown.UvRect();
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // Flipping swaps texture coordinates, not corners, so the outline and the winding stay the
    // same: u from 0.25 to 0.75 becomes 0.75 to 0.25.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Clockwise seen from -z, the side a default camera looks from.
    const Vector3 vertices[4] = {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    const Color colors[4] = {color, color, color, color};
    const Vector3 normals[4] = {Vector3::Back(), Vector3::Back(), Vector3::Back(), Vector3::Back()};
    quad->SetVertices(vertices);
    quad->SetNormals(normals);
    quad->SetUvs(uvs);
    quad->SetColors(std::span<const Color>(colors));
    quad->SetTriangles(QuadIndices);
    // Records what the mesh now shows; Collect checks against these.
    builtFor = const_cast<Sprite*>(&shown);
    builtColor = color;
    builtFlipX = flipX;
    builtFlipY = flipY;
    textureBlock.Clear();
    if (Texture2D* texture = shown.GetTexture()) textureBlock.SetTexture(ShaderProperty::MainTex(), texture);
}

Bounds SpriteRenderer::GetBounds() const {
    Sprite* shown = sprite.Get();
    // With no sprite the box is a point at the object.
    if (!shown) return {GetTransform().Position(), Vector3::Zero()};
    Vector2 size = shown->Size(), pivot = shown->Pivot();
    // The same corners as in Rebuild, worked out from the sprite so that the bounds do not depend
    // on the mesh having been built.
    Bounds local = Bounds::FromMinMax({-pivot.x * size.x, -pivot.y * size.y, 0},
                                      {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y, 0});
    return TransformBounds(local, GetTransform().LocalToWorldMatrix());
}

void SpriteRenderer::Collect(DrawList& list) {
    Sprite* shown = sprite.Get();
    if (!shown) return;
    if (builtFor.Get() != shown || !(builtColor == color) || builtFlipX != flipX || builtFlipY != flipY || !quad)
        Rebuild(*shown);
    Material* material = SharedMaterial();
    if (!material) material = &DefaultMaterials::Sprite();
    const Matrix4x4& localToWorld = GetTransform().LocalToWorldMatrix();
    DrawItem item = MakeItem(*quad, 0, material, localToWorld, GetBounds());
    // The sprite's texture, unless a block of the renderer's own says otherwise.
    if (!item.block) item.block = &textureBlock;
    // Overrides the flag MakeItem copied, so sprites cast no shadow whatever CastShadows says.
    item.castShadows = false;
    list.Add(item);
}

void SpriteRenderer::OnDestroy() {
    // The base destroys its material clones; the quad belongs to this class and goes separately.
    Renderer::OnDestroy();
    if (Mesh* mesh = quad.Get()) Destroy(*mesh);
}

} // namespace engine
