/*
 * Turns passes, meshes and materials into GL calls. A caller binds a target, clears it, sets a
 * pass and draws batches; SetPass just stores the values, and UseMaterial copies them into a mesh
 * program the first time that program is used in the pass. Shadow casters are drawn between
 * BeginShadows and EndShadows, which returns to the target bound before. Upload refills a mesh's
 * buffers when its version has moved on. Sky, blit and material draws set the depth, blend and
 * cull state they need, since earlier ones leave theirs behind.
 */
#include "engine/render/gl/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/render/gl/gl_programs.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/resources/texture.h"

namespace engine {
namespace {

constexpr int FloatsPerVertex = 12; ///< Position 3, normal 3, UV 2, colour 4.
constexpr int FloatsPerInstance = 16;
constexpr float ShadowDepthBias = 2.0f;
constexpr float ShadowSlopeBias = 2.5f;

/// GL takes offsets into the bound buffer as pointers.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void SetColor3(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

constexpr float SpecularPowerRange = 10.0f; ///< Glossiness 0 to 1 takes the highlight's power from 2 to 2048.
constexpr float EightPi = 25.1327f;

/// The height of a gradient sky that gives none: its gradients span the whole quadrant from horizon to zenith.
constexpr float WholeSkyDegrees = 90.0f;
/// The lowest height a sky may be given, so that its gradients never span nothing.
constexpr float LowestSkyDegrees = 1.0f;

/// What the sky's rise is multiplied by so that its gradients span its height: one over the height's sine.
float SkyStretch(const Material& sky) {
    // A height of 90 gives 1 and 30 gives 2; 0 or less is raised to 1 degree and gives about 57.
    float degrees = sky.HasProperty("_SkyHeight") ? sky.GetFloat(ShaderProperty::SkyHeight()) : WholeSkyDegrees;
    return 1.0f / std::sin(std::clamp(degrees, LowestSkyDegrees, WholeSkyDegrees) * Mathf::Deg2Rad);
}

/// The program's features for a draw of the pass.
MeshFeatures FeaturesFor(const PassSetup& pass, ShaderKind kind, bool textured, bool shadows) {
    MeshFeatures features;
    features.kind = kind;
    features.textured = textured;
    // Kept within 0 to 3, since GlPrograms indexes its array with it; 0 compiles without fog.
    if (pass.fog) features.fogMode = std::clamp(static_cast<int>(pass.fogMode), 0, 3);
    if (shadows) features.shadows = pass.softShadows ? ShadowLookup::Soft : ShadowLookup::Hard;
    features.flatAmbient = pass.ambientMode == AmbientMode::Flat;
    return features;
}

} // namespace

// Needs a current context: the programs are compiled in the initialiser, before the body runs. The
// winding set here is not changed again in this class, so clockwise triangles are the front faces
// in the shadow pass as well.
GlRenderer::GlRenderer() : programs(std::make_unique<GlPrograms>()) {
    context = gpu::ContextId();
    instanceBuffer = gpu::NewBuffer();
    emptyVertexArray = gpu::NewVertexArray();
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

GlRenderer::~GlRenderer() {
    if (!gpu::Ready() || context != gpu::ContextId()) return;
    programs.reset();
    gpu::FreeBuffer(instanceBuffer, context);
    gpu::FreeVertexArray(emptyVertexArray, context);
    gpu::FreeTexture(shadowTexture, context);
    gpu::FreeFramebuffer(shadowFramebuffer, context);
}

void GlRenderer::BindTarget(uint32_t target, const RectInt& rect) {
    framebuffer = target;
    viewport = rect;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(rect.x, rect.y, rect.width, rect.height);
}

void GlRenderer::Clear(bool color, bool depth, Color clearColor) {
    if (!color && !depth) return;
    // glClear ignores the viewport but obeys the scissor, so this keeps the clear inside the
    // target's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    // Masks apply to clears too: after a sky, blit or blended draw the depth mask is off, and
    // depth would stay uncleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
    // Left on, it would also cut off later draws and the clear in BeginShadows.
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::SetPass(const PassSetup& value) {
    pass = value;
    // Makes each program's passApplied out of date, so its next use uploads the new values.
    // Versions start at 1 and passApplied at 0, so a new program takes them too.
    ++programs->passVersion;
}

void GlRenderer::DrawSky(Material& sky) {
    GlPrograms& p = *programs;
    glUseProgram(p.sky);
    Matrix4x4 inverse = (pass.projection * pass.view).Inverse();
    glUniformMatrix4fv(p.skyInverse, 1, GL_FALSE, inverse.m);
    SetColor3(p.skyTop, sky.GetColor(ShaderProperty::SkyColor()));
    SetColor3(p.skyHorizon, sky.GetColor(ShaderProperty::HorizonColor()));
    SetColor3(p.skyGround, sky.GetColor(ShaderProperty::GroundColor()));
    glUniform1f(p.skyStretch, SkyStretch(sky));
    SetColor3(p.skyFogColor, pass.fogColor);
    glUniform1i(p.skyFog, pass.fog ? 1 : 0);
    // At the far plane, behind whatever is drawn already.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is the far value itself, so a strict GL_LESS would reject the sky.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // An array with no attributes: the triangle's corners come from the vertex shader itself,
    // without a buffer.
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlRenderer::BeginShadows(ShadowMapSize size, const Matrix4x4& lightViewProjection) {
    const int resolution = size.texels;
    // Freeing sets both names to zero, which is what makes the block below build them anew. A
    // change of lightTexels alone keeps the map.
    if (shadowSize.texels != resolution) {
        gpu::FreeTexture(shadowTexture, context);
        gpu::FreeFramebuffer(shadowFramebuffer, context);
    }
    shadowSize = size;
    if (!shadowTexture) {
        shadowTexture = gpu::NewTexture();
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        shadowFramebuffer = gpu::NewFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, resolution, resolution);
    // The clear would do nothing with depth writes masked.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // What faces away from the sun lies behind what faces it; casters are drawn one-sided in view as well.
    glEnable(GL_CULL_FACE);
    // With a 1024 map and 2048 light texels, the slope factor below is 2.5 x 0.5 = 1.25: the map's
    // texels are twice as wide, so each sees twice the slope.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The slope is read per texel of the map: scaled, the bias stays the same in the light's texels.
    glPolygonOffset(ShadowSlopeBias * static_cast<float>(resolution) / static_cast<float>(size.lightTexels),
                    ShadowDepthBias);
    // Stays in use for the DrawShadowBatch calls that follow, which bind no program themselves.
    glUseProgram(programs->depth);
    glUniformMatrix4fv(programs->depthViewProjection, 1, GL_FALSE, lightViewProjection.m);
}

void GlRenderer::DrawShadowBatch(std::span<const DrawItem* const> items) {
    // The caster may be another mesh than the one drawn in view, so the upload and the submesh
    // check go by the caster.
    Mesh& mesh = items[0]->mesh->Caster();
    if (!Upload(mesh)) return;
    Mesh::GpuBuffers& buffers = mesh.Gpu();
    // A submesh out of range or empty draws nothing; a negative one becomes huge in the cast and
    // is caught by the same test.
    size_t submesh = static_cast<size_t>(items[0]->submesh);
    if (submesh >= buffers.submeshCount.size() || buffers.submeshCount[submesh] == 0) return;
    glBindVertexArray(buffers.vertexArray);
    // Mesh attributes take locations 0 to 3, so the instance matrix takes 4 to 7.
    BindInstances(items, 4);
    // The start is counted in indices and GL wants bytes: a start of 300 gives 1200.
    glDrawElementsInstanced(GL_TRIANGLES, buffers.submeshCount[submesh], GL_UNSIGNED_INT,
                            BufferOffset(static_cast<size_t>(buffers.submeshStart[submesh]) * sizeof(uint32_t)),
                            static_cast<GLsizei>(items.size()));
}

void GlRenderer::EndShadows() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTarget(framebuffer, viewport);
}

bool GlRenderer::Upload(Mesh& mesh) {
    Mesh::GpuBuffers& buffers = mesh.Gpu();
    // Names made in another context mean nothing in this one, so they are dropped without being
    // deleted.
    if (buffers.context != context) buffers = {};
    // Invalid meshes return here too, so the index check runs once for each version.
    if (buffers.version == mesh.Version()) return buffers.valid;
    if (!buffers.vertexArray) {
        buffers.context = context;
        buffers.vertexArray = gpu::NewVertexArray();
        buffers.vertexBuffer = gpu::NewBuffer();
        buffers.indexBuffer = gpu::NewBuffer();
    }
    buffers.version = mesh.Version();
    buffers.valid = mesh.IndicesInRange();
    // The vertex version is not touched yet, so the vertices are still uploaded once the indices
    // are put right.
    if (!buffers.valid) return false;
    GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The vertex array records the index buffer and the attribute layout, so it must be bound
    // before both uploads.
    glBindVertexArray(buffers.vertexArray);
    if (buffers.vertexVersion != mesh.VertexVersion()) {
        buffers.vertexVersion = mesh.VertexVersion();
        UploadVertices(mesh, usage);
    }
    UploadIndices(mesh, usage);
    return true;
}

void GlRenderer::UploadVertices(Mesh& mesh, uint32_t usage) {
    const auto& vertices = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uvs = mesh.Uvs();
    const auto& colors = mesh.Colors();
    size_t count = vertices.size();
    // Arrays refilled one at a time may disagree for a while; a short one is left out rather than misread.
    bool hasNormals = normals.size() == count, hasUvs = uvs.size() == count, hasColors = colors.size() == count;
    vertexScratch.resize(count * FloatsPerVertex);
    for (size_t i = 0; i < count; ++i) {
        float* v = &vertexScratch[i * FloatsPerVertex];
        Vector3 n = hasNormals ? normals[i] : Vector3::Up();
        Vector2 uv = hasUvs ? uvs[i] : Vector2::Zero();
        Color c = hasColors ? colors[i] : Color::White();
        float values[FloatsPerVertex] = {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z,
                                         uv.x,          uv.y,          c.r,           c.g, c.b, c.a};
        std::copy(values, values + FloatsPerVertex, v);
    }
    Mesh::GpuBuffers& buffers = mesh.Gpu();
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexScratch.size() * sizeof(float)), vertexScratch.data(),
                 usage);
    // A vertex takes 48 bytes; its attributes start at bytes 0, 12, 24 and 32.
    GLsizei stride = FloatsPerVertex * sizeof(float);
    const GLint sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint location = 0; location < 4; ++location) {
        glEnableVertexAttribArray(location);
        // The pointer call captures the array buffer bound at this moment, so BindInstances can
        // bind its own later.
        glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[location]);
    }
}

// Packs the submeshes into one index buffer, one after another: with 36 and 12 indices, they start
// at 0 and 36. An empty submesh keeps its place with a count of 0, which the draws skip.
void GlRenderer::UploadIndices(Mesh& mesh, uint32_t usage) {
    Mesh::GpuBuffers& buffers = mesh.Gpu();
    indexScratch.clear();
    buffers.submeshStart.clear();
    buffers.submeshCount.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const std::vector<int>& indices = mesh.GetTriangles(s);
        buffers.submeshStart.push_back(static_cast<int>(indexScratch.size()));
        // An incomplete last triangle is left out: 7 indices give 6.
        size_t whole = indices.size() / 3 * 3;
        buffers.submeshCount.push_back(static_cast<int>(whole));
        for (size_t i = 0; i < whole; ++i)
            indexScratch.push_back(static_cast<uint32_t>(indices[i]));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexScratch.size() * sizeof(uint32_t)),
                 indexScratch.data(), usage);
}

// Copies each item's matrix into the instance buffer and points four attributes at it. These are
// recorded in the vertex array bound at the time, so the mesh's must be bound first.
void GlRenderer::BindInstances(std::span<const DrawItem* const> items, int firstLocation) {
    instanceData.resize(items.size() * FloatsPerInstance);
    for (size_t i = 0; i < items.size(); ++i)
        std::copy(items[i]->localToWorld.m, items[i]->localToWorld.m + FloatsPerInstance,
                  &instanceData[i * FloatsPerInstance]);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A fresh store each draw, so that the driver never waits for the previous draw to read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)), instanceData.data(),
                 GL_STREAM_DRAW);
    // A matrix attribute takes four locations of four floats, here 16 bytes apart in a 64-byte
    // matrix, and the divisor moves it on once per instance.
    for (int column = 0; column < 4; ++column) {
        GLuint location = static_cast<GLuint>(firstLocation + column);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, FloatsPerInstance * sizeof(float),
                              BufferOffset(static_cast<size_t>(column) * 4 * sizeof(float)));
        glVertexAttribDivisor(location, 1);
    }
}

// Selects the program for the pass and material, then sets uniforms, textures and fixed state for
// one batch. A block is asked first, with the material's value as its fallback; a null block
// leaves the material's values.
void GlRenderer::UseMaterial(Material& material, const MaterialProperties* block, bool receiveShadows, bool blended) {
    Shader* shader = material.GetShader();
    ShaderKind kind = shader ? shader->Kind() : ShaderKind::Lit;
    // Uploading a texture binds it to the active unit, so find it before anything is bound for the draw.
    Texture* texture = block ? block->GetTexture(ShaderProperty::MainTex()) : nullptr;
    if (!texture) texture = material.MainTexture();
    uint32_t name = texture ? texture->GpuTexture() : 0;
    // No map exists until BeginShadows has run, whatever the pass says.
    bool shadows = pass.shadows && receiveShadows && shadowTexture;
    MeshProgram& p = programs->For(FeaturesFor(pass, kind, name != 0, shadows));
    glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0 + MainTextureUnit);
    glBindTexture(GL_TEXTURE_2D, name);
    glUseProgram(p.program);
    // Uniforms stay with their program, so the pass's values are uploaded once for each program
    // and pass. The shadow sizes come from BeginShadows, not from the pass: a program that already
    // holds the pass keeps the old sizes until SetPass runs again.
    if (p.passApplied != programs->passVersion) {
        p.passApplied = programs->passVersion;
        Matrix4x4 viewProjection = pass.projection * pass.view;
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, viewProjection.m);
        glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, pass.shadowMatrix.m);
        glUniform3f(p.cameraPosition, pass.cameraPosition.x, pass.cameraPosition.y, pass.cameraPosition.z);
        glUniform3f(p.towardSun, pass.towardSun.x, pass.towardSun.y, pass.towardSun.z);
        SetColor3(p.sunColor, pass.hasSun ? pass.sunColor : Color::Black());
        SetColor3(p.ambientSky, pass.ambientSky);
        SetColor3(p.ambientEquator, pass.ambientEquator);
        SetColor3(p.ambientGround, pass.ambientGround);
        SetColor3(p.fogColor, pass.fogColor);
        glUniform3f(p.fogParams, pass.fogDensity, pass.fogStart, pass.fogEnd);
        glUniform1f(p.shadowStrength, pass.shadowStrength);
        const float lightTexels = static_cast<float>(shadowSize.lightTexels);
        float texel = lightTexels > 0 ? 1.0f / lightTexels : 0.0f;
        glUniform1f(p.shadowTexel, texel);
        // The map spans 2 x its radius; the world size of one of the light's texels is read from the matrix's x scale.
        float worldTexel = pass.shadowMatrix(0, 0) != 0.0f && lightTexels > 0
                               ? 1.0f / (std::fabs(pass.shadowMatrix(0, 0)) * lightTexels)
                               : 0.0f;
        glUniform1f(p.normalOffset, worldTexel * ShadowNormalOffsetTexels);
    }

    auto color = [&](int id) {
        Color base = material.GetColor(id);
        return block ? block->GetColor(id, base) : base;
    };
    auto number = [&](int id) {
        float base = material.GetFloat(id);
        return block ? block->GetFloat(id, base) : base;
    };
    Color main = color(ShaderProperty::Color());
    Color emission = color(ShaderProperty::EmissionColor());
    glUniform4f(p.color, main.r, main.g, main.b, main.a);
    glUniform3f(p.emission, emission.r, emission.g, emission.b);
    glUniform1f(p.metallic, number(ShaderProperty::Metallic()));
    // Blinn-Phong, normalised so that a tighter highlight is a brighter one.
    float power = std::exp2(SpecularPowerRange * number(ShaderProperty::Glossiness()) + 1.0f);
    // Glossiness 0.5 gives a power of 2^6 = 64 and a strength of 72 / 25.13 = 2.86.
    glUniform2f(p.specular, power, (power + 8.0f) / EightPi);
    Vector2 scale = material.MainTextureScale(), offset = material.MainTextureOffset();
    glUniform4f(p.uvTransform, scale.x, scale.y, offset.x, offset.y);

    // GL writes no depth while the test is off, so a pass without depth testing writes none
    // either, whatever the mask below.
    bool testsDepth = pass.depthTest && material.DepthTest();
    if (testsDepth) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Blended surfaces are tested but leave depth alone, so that they do not hide what is drawn
    // behind them later.
    glDepthMask(blended || !material.DepthTest() ? GL_FALSE : GL_TRUE);
    if (blended) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 over an opaque target gives 0.5
        // + 1 x 0.5 = 1, where the colour's factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (kind == ShaderKind::Sprite)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void GlRenderer::DrawBatch(std::span<const DrawItem* const> items, bool blended) {
    const DrawItem& first = *items[0];
    Mesh& mesh = *first.mesh;
    if (!Upload(mesh)) return;
    Mesh::GpuBuffers& buffers = mesh.Gpu();
    size_t submesh = static_cast<size_t>(first.submesh);
    if (submesh >= buffers.submeshCount.size() || buffers.submeshCount[submesh] == 0) return;
    UseMaterial(*first.material, first.block, first.receiveShadows, blended);
    glBindVertexArray(buffers.vertexArray);
    BindInstances(items, 4);
    glDrawElementsInstanced(GL_TRIANGLES, buffers.submeshCount[submesh], GL_UNSIGNED_INT,
                            BufferOffset(static_cast<size_t>(buffers.submeshStart[submesh]) * sizeof(uint32_t)),
                            static_cast<GLsizei>(items.size()));
}

// Wraps the arguments in a batch of one on the stack, so that they take the same path as listed
// items, but without received shadows. DrawBatch keeps no pointer to it.
void GlRenderer::DrawNow(Mesh& mesh, const Matrix4x4& localToWorld, Material& material, int submesh,
                         const MaterialProperties* block) {
    DrawItem item;
    item.mesh = &mesh;
    item.submesh = submesh;
    item.material = &material;
    item.block = block;
    item.localToWorld = localToWorld;
    item.receiveShadows = false;
    const DrawItem* items[1] = {&item};
    DrawBatch(items, material.IsBlended());
}

// Leaves the target bound and remembered as the current one, so a caller that goes on drawing
// elsewhere must bind again. The material gives just its colour as a tint; null means white.
void GlRenderer::Blit(Texture& source, uint32_t target, const RectInt& rect, Material* material) {
    uint32_t name = source.GpuTexture();
    BindTarget(target, rect);
    glUseProgram(programs->blit);
    glActiveTexture(GL_TEXTURE0 + MainTextureUnit);
    glBindTexture(GL_TEXTURE_2D, name);
    glUniform1i(programs->blitSource, MainTextureUnit);
    Color tint = material ? material->GetColor() : Color::White();
    glUniform4f(programs->blitColor, tint.r, tint.g, tint.b, tint.a);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Reads from the framebuffer bound at the time, bottom row first as GL does, and waits until the
// drawing into it is done.
void GlRenderer::ReadPixels(const RectInt& rect, Bitmap& into) {
    into.width = rect.width;
    into.height = rect.height;
    into.pixels.resize(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels.data());
}

void GlRenderer::Finish() { glFinish(); }

} // namespace engine
