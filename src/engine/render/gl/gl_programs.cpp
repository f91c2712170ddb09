/*
 * Builds GLSL ES programs from the sources in shader_sources and hands them out by feature set.
 * Depth, sky and blit are linked in the constructor; mesh programs share one pair of sources,
 * which Defines turns into variants through preprocessor symbols. For reduces the asked features
 * to those that matter to the kind, turns them into an array index, and builds the program there
 * if the slot is empty. The constructor, the destructor and For call GL, so a context must be
 * current.
 */
#include "engine/render/gl/gl_programs.h"

#include <GLES3/gl3.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/gl/shader_sources.h"

namespace engine {
namespace {

// A failed compile is logged, not thrown: the shader is still returned, and Link then logs its own
// failure.
GLuint Compile(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error(fmt::format("A built-in shader did not compile: {}", log));
    }
    return shader;
}

GLuint Link(const std::string& defines, const char* vertex, const char* fragment) {
    // GLSL ES wants the version directive first, so the defines go after it and before the source.
    std::string header = "#version 300 es\n" + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader just marks it; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error(fmt::format("A built-in shader did not link: {}", log));
    }
    // The name is returned even after a failed link; as it is not zero, For keeps it and does not
    // compile again on the next draw.
    return program;
}

std::string Defines(const MeshFeatures& features) {
    std::string defines;
    switch (features.kind) {
    case ShaderKind::Sprite: defines = "#define SPRITE\n"; break;
    case ShaderKind::Unlit: defines = "#define UNLIT\n"; break;
    default: defines = "#define LIT\n"; break;
    }
    if (features.textured) defines += "#define TEXTURED\n";
    if (features.fogMode != 0) defines += fmt::format("#define FOG {}\n", features.fogMode);
    // Hard gives 1 and Soft 2, from the order of the enum.
    if (features.shadows != ShadowLookup::None)
        defines += fmt::format("#define SHADOWS {}\n", static_cast<int>(features.shadows));
    if (features.flatAmbient) defines += "#define FLAT_AMBIENT\n";
    return defines;
}

MeshProgram MakeMeshProgram(const MeshFeatures& features) {
    MeshProgram p;
    p.program = Link(Defines(features), shader_sources::MeshVertex, shader_sources::MeshFragment);
    // A uniform that the linker dropped from this variant is found as -1, which the glUniform
    // calls ignore, so the renderer may set it unconditionally.
    auto at = [&](const char* name) { return glGetUniformLocation(p.program, name); };
    p.viewProjection = at("uViewProjection");
    p.shadowMatrix = at("uShadowMatrix");
    p.uvTransform = at("uUvTransform");
    p.normalOffset = at("uNormalOffset");
    p.color = at("uColor");
    p.emission = at("uEmission");
    p.metallic = at("uMetallic");
    p.specular = at("uSpecular");
    p.cameraPosition = at("uCameraPosition");
    p.towardSun = at("uTowardSun");
    p.sunColor = at("uSunColor");
    p.ambientSky = at("uAmbientSky");
    p.ambientEquator = at("uAmbientEquator");
    p.ambientGround = at("uAmbientGround");
    p.fogColor = at("uFogColor");
    p.fogParams = at("uFogParams");
    p.shadowStrength = at("uShadowStrength");
    p.shadowTexel = at("uShadowTexel");
    // Sampler units are part of the program's state, so setting them once here is enough;
    // glUniform needs the program in use.
    glUseProgram(p.program);
    glUniform1i(at("uMainTex"), MainTextureUnit);
    glUniform1i(at("uShadowMap"), ShadowTextureUnit);
    return p;
}

/// The features that the kind reads, the rest at their defaults.
MeshFeatures Normalised(MeshFeatures features) {
    // Another kind falls back to Lit, as it does in Defines.
    if (features.kind != ShaderKind::Sprite && features.kind != ShaderKind::Unlit) features.kind = ShaderKind::Lit;
    if (features.kind == ShaderKind::Sprite) features.fogMode = 0;
    if (features.kind != ShaderKind::Lit) {
        features.shadows = ShadowLookup::None;
        features.flatAmbient = false;
    }
    return features;
}

} // namespace

GlPrograms::GlPrograms() {
    depth = Link("", shader_sources::DepthVertex, shader_sources::DepthFragment);
    depthViewProjection = glGetUniformLocation(depth, "uViewProjection");
    sky = Link("", shader_sources::FullscreenVertex, shader_sources::SkyFragment);
    skyInverse = glGetUniformLocation(sky, "uInverseViewProjection");
    skyTop = glGetUniformLocation(sky, "uSkyColor");
    skyHorizon = glGetUniformLocation(sky, "uHorizonColor");
    skyGround = glGetUniformLocation(sky, "uGroundColor");
    skyFogColor = glGetUniformLocation(sky, "uFogColor");
    skyFog = glGetUniformLocation(sky, "uFog");
    skyStretch = glGetUniformLocation(sky, "uSkyStretch");
    blit = Link("", shader_sources::FullscreenVertex, shader_sources::BlitFragment);
    blitSource = glGetUniformLocation(blit, "uSource");
    blitColor = glGetUniformLocation(blit, "uColor");
}

GlPrograms::~GlPrograms() {
    for (GLuint program : {depth, sky, blit})
        glDeleteProgram(program);
    for (const MeshProgram& mesh : meshPrograms)
        if (mesh.program) glDeleteProgram(mesh.program);
}

MeshProgram& GlPrograms::For(MeshFeatures features) {
    features = Normalised(features);
    int kind = features.kind == ShaderKind::Lit ? 0 : features.kind == ShaderKind::Sprite ? 1 : 2;
    // A mixed-radix index: Lit, textured, fog 2, soft shadows and flat ambient give ((1 * 4 + 2) *
    // 3 + 2) * 2 + 1 = 41, out of 144 slots. The fog mode must lie in 0 to 3, or it would land in
    // another set's slot.
    int index = (((kind * 2 + (features.textured ? 1 : 0)) * FogCount + features.fogMode) * ShadowCount +
                 static_cast<int>(features.shadows)) *
                    2 +
                (features.flatAmbient ? 1 : 0);
    MeshProgram& program = meshPrograms.at(static_cast<size_t>(index));
    if (!program.program) program = MakeMeshProgram(features);
    return program;
}

} // namespace engine
