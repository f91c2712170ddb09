#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;
class Material;
class MaterialProperties;
class Mesh;
class Renderer;

/// One submesh to draw with one material at one pose, as a renderer hands it to the frame.
struct DrawItem {
    Mesh* mesh = nullptr;
    int submesh = 0;
    Material* material = nullptr;
    const MaterialProperties* block = nullptr; ///< Overrides of the material's values; nullptr for none.
    Matrix4x4 localToWorld = Matrix4x4::Identity();
    Bounds worldBounds;
    const Renderer* renderer = nullptr; ///< nullptr for meshes drawn by Graphics::DrawMesh.
    int sortingOrder = 0;
    uint64_t sequence = 0; ///< Creation order, to keep ties stable.
    int layer = 0;         ///< Of the renderer's object, for the camera's per-layer distances.
    bool castShadows = true;
    bool receiveShadows = true;
    int queue = 0;            ///< The material's render queue, filled in by culling.
    bool transparent = false; ///< Blended and sorted back to front; filled in by culling.
};

/// What a camera collects in one pass: the items of every renderer it sees. Reused from frame to frame so that a
/// frame in which nothing is created allocates nothing.
class DrawList {
public:
    /// The camera of the pass, and where it stands, for renderers that face it (lines, trails).
    const Camera* camera = nullptr;
    Vector3 cameraPosition;

    void Add(const DrawItem& item) { items.push_back(item); }
    void Clear() { items.clear(); }
    std::vector<DrawItem>& Items() { return items; }
    const std::vector<DrawItem>& Items() const { return items; }

private:
    std::vector<DrawItem> items;
};

} // namespace engine
