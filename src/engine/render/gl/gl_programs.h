#pragma once

#include <cstdint>

#include "engine/render/resources/shader.h"

namespace engine {

inline constexpr uint32_t MainTextureUnit = 0;
inline constexpr uint32_t ShadowTextureUnit = 1;

/// The uniforms of one program that draws meshes, found once.
struct MeshProgram {
    uint32_t program = 0;
    int32_t viewProjection = -1, shadowMatrix = -1, uvTransform = -1, normalOffset = -1;
    int32_t color = -1, emission = -1, metallic = -1, glossiness = -1, mainTex = -1, shadowMap = -1;
    int32_t cameraPosition = -1, towardSun = -1, sunColor = -1, ambientSky = -1, ambientEquator = -1,
            ambientGround = -1, ambientFlat = -1, fogMode = -1, fogColor = -1, fogParams = -1, shadows = -1,
            softShadows = -1, shadowStrength = -1, shadowTexel = -1;
    uint64_t passApplied = 0; ///< The pass whose values it holds.
};

/// The built-in programs, compiled and linked once a context exists, with their uniforms found; freed with it.
class GlPrograms {
public:
    GlPrograms();
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    /// The mesh program of a shader's kind.
    MeshProgram& For(ShaderKind kind);

    MeshProgram lit, unlit, sprite;
    uint32_t depth = 0, sky = 0, blit = 0;
    int32_t depthViewProjection = -1;
    int32_t skyInverse = -1, skyTop = -1, skyHorizon = -1, skyGround = -1, skyFogColor = -1, skyFog = -1;
    int32_t blitSource = -1, blitColor = -1;
    uint64_t passVersion = 1; ///< Counts the passes set, so that each program takes a pass's values once.
};

} // namespace engine
