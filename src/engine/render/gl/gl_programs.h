#pragma once

#include <array>
#include <cstdint>

#include "engine/render/resources/shader.h"

namespace engine {

inline constexpr uint32_t MainTextureUnit = 0;
inline constexpr uint32_t ShadowTextureUnit = 1;

/// How a lit pixel looks the sun up in the shadow map.
enum class ShadowLookup { None, Hard, Soft };

/// What a mesh program does besides its kind, fixed when it is compiled, so that no pixel pays for a branch that its
/// draw does not take. Features that a kind ignores are left at their defaults, so that it is compiled once.
struct MeshFeatures {
    ShaderKind kind = ShaderKind::Lit;
    bool textured = false;
    int fogMode = 0; ///< 0 for none; else the FogMode's value.
    ShadowLookup shadows = ShadowLookup::None;
    bool flatAmbient = false;
};

/// The uniforms of one program that draws meshes, found once.
struct MeshProgram {
    uint32_t program = 0;
    int32_t viewProjection = -1, shadowMatrix = -1, uvTransform = -1, normalOffset = -1;
    int32_t color = -1, emission = -1, metallic = -1, specular = -1;
    int32_t cameraPosition = -1, towardSun = -1, sunColor = -1, ambientSky = -1, ambientEquator = -1,
            ambientGround = -1, fogColor = -1, fogParams = -1, shadowStrength = -1, shadowTexel = -1;
    uint64_t passApplied = 0; ///< The pass whose values it holds.
};

/// The built-in programs, compiled and linked once a context exists, with their uniforms found; freed with it. The
/// mesh programs are compiled on first use, one for each set of features that something is drawn with.
class GlPrograms {
public:
    GlPrograms();
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    /// The mesh program of those features.
    MeshProgram& For(MeshFeatures features);

    uint32_t depth = 0, sky = 0, blit = 0;
    int32_t depthViewProjection = -1;
    int32_t skyInverse = -1, skyTop = -1, skyHorizon = -1, skyGround = -1, skyFogColor = -1, skyFog = -1,
            skyStretch = -1;
    int32_t blitSource = -1, blitColor = -1;
    uint64_t passVersion = 1; ///< Counts the passes set, so that each program takes a pass's values once.

private:
    static constexpr int KindCount = 3, FogCount = 4, ShadowCount = 3;
    std::array<MeshProgram, KindCount * 2 * FogCount * ShadowCount * 2> meshPrograms{};
};

} // namespace engine
