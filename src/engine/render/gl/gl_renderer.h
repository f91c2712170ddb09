#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/resources/bitmap.h"
#include "engine/render/scene/render_settings.h"

namespace engine {

class GlPrograms;
class Material;
class MaterialProperties;
class Mesh;
class Texture;

/// How far receivers look up the shadow map off their surface, along their normal, in the light's texels.
inline constexpr float ShadowNormalOffsetTexels = 1.5f;

/// The side of the shadow map, and that of the light's own resolution, in whose texels the lookup's blur and every
/// bias are measured: a shadow keeps its look, and its lowest casters, whatever the map it is drawn into.
struct ShadowMapSize {
    int texels = 0;      ///< Of the map.
    int lightTexels = 0; ///< At the light's resolution.
};

/// What a pass draws from: the camera's matrices and the world's light.
struct PassSetup {
    Matrix4x4 view = Matrix4x4::Identity();
    Matrix4x4 projection = Matrix4x4::Identity();
    Vector3 cameraPosition;
    bool depthTest = true;

    bool hasSun = false;
    Vector3 towardSun{0, 1, 0};      ///< Unit length.
    Color sunColor = Color::White(); ///< Times its intensity.
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSky, ambientEquator, ambientGround;
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor;
    float fogDensity = 0, fogStart = 0, fogEnd = 1;

    bool shadows = false;
    bool softShadows = true;
    Matrix4x4 shadowMatrix = Matrix4x4::Identity(); ///< World to shadow map texture space (0..1).
    float shadowStrength = 1;
};

/// The GL side of drawing: programs, the instance buffer, the shadow map, mesh uploads and the draws themselves.
/// Made once a context exists; freed before it goes.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    void BindTarget(uint32_t framebuffer, const RectInt& viewport);
    void Clear(bool color, bool depth, Color clearColor);
    void SetPass(const PassSetup& pass);
    /// Draws a fullscreen sky gradient from the material's _SkyColor, _HorizonColor and _GroundColor.
    void DrawSky(Material& sky);

    void BeginShadows(ShadowMapSize size, const Matrix4x4& lightViewProjection);
    /// Depth of items that share a mesh and submesh, in one instanced draw of the mesh's caster.
    void DrawShadowBatch(std::span<const DrawItem* const> items);
    void EndShadows();

    /// Items that share mesh, submesh and material and have no property block, in one draw (instanced when more
    /// than one); or one item with a block.
    void DrawBatch(std::span<const DrawItem* const> items, bool blended);
    void DrawNow(Mesh& mesh, const Matrix4x4& localToWorld, Material& material, int submesh,
                 const MaterialProperties* block);
    void Blit(Texture& source, uint32_t framebuffer, const RectInt& viewport, Material* material);
    void ReadPixels(const RectInt& rect, Bitmap& into);
    /// Makes sure every command has been carried out.
    void Finish();

private:
    bool Upload(Mesh& mesh);
    /// Refills the mesh's vertex buffer, and binds its layout to the vertex array bound.
    void UploadVertices(Mesh& mesh, uint32_t usage);
    void UploadIndices(Mesh& mesh, uint32_t usage);
    void UseMaterial(Material& material, const MaterialProperties* block, bool receiveShadows, bool blended);
    void BindInstances(std::span<const DrawItem* const> items, int firstLocation);

    PassSetup pass;
    std::unique_ptr<GlPrograms> programs;
    uint32_t instanceBuffer = 0;
    size_t instanceCapacity = 0; ///< Matrices the instance buffer holds.
    std::vector<float> instanceData;
    std::vector<float> vertexScratch;
    std::vector<uint32_t> indexScratch;
    uint32_t shadowTexture = 0;
    uint32_t shadowFramebuffer = 0;
    ShadowMapSize shadowSize;
    uint32_t emptyVertexArray = 0;
    uint32_t context = 0;
    RectInt viewport;
    uint32_t framebuffer = 0;
};

} // namespace engine
