#include "engine/render/gl/gl_programs.h"

#include <GLES3/gl3.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/gl/shader_sources.h"

namespace engine {
namespace {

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
    std::string header = "#version 300 es\n" + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error(fmt::format("A built-in shader did not link: {}", log));
    }
    return program;
}

MeshProgram MakeMeshProgram(const char* defines) {
    MeshProgram p;
    p.program = Link(defines, shader_sources::MeshVertex, shader_sources::MeshFragment);
    auto at = [&](const char* name) { return glGetUniformLocation(p.program, name); };
    p.viewProjection = at("uViewProjection");
    p.shadowMatrix = at("uShadowMatrix");
    p.uvTransform = at("uUvTransform");
    p.normalOffset = at("uNormalOffset");
    p.color = at("uColor");
    p.emission = at("uEmission");
    p.metallic = at("uMetallic");
    p.glossiness = at("uGlossiness");
    p.mainTex = at("uMainTex");
    p.shadowMap = at("uShadowMap");
    p.cameraPosition = at("uCameraPosition");
    p.towardSun = at("uTowardSun");
    p.sunColor = at("uSunColor");
    p.ambientSky = at("uAmbientSky");
    p.ambientEquator = at("uAmbientEquator");
    p.ambientGround = at("uAmbientGround");
    p.ambientFlat = at("uAmbientFlat");
    p.fogMode = at("uFogMode");
    p.fogColor = at("uFogColor");
    p.fogParams = at("uFogParams");
    p.shadows = at("uShadows");
    p.softShadows = at("uSoftShadows");
    p.shadowStrength = at("uShadowStrength");
    p.shadowTexel = at("uShadowTexel");
    glUseProgram(p.program);
    glUniform1i(p.mainTex, MainTextureUnit);
    glUniform1i(p.shadowMap, ShadowTextureUnit);
    return p;
}

} // namespace

GlPrograms::GlPrograms() {
    lit = MakeMeshProgram("#define LIT\n");
    unlit = MakeMeshProgram("#define UNLIT\n");
    sprite = MakeMeshProgram("#define SPRITE\n");
    depth = Link("", shader_sources::DepthVertex, shader_sources::DepthFragment);
    depthViewProjection = glGetUniformLocation(depth, "uViewProjection");
    sky = Link("", shader_sources::FullscreenVertex, shader_sources::SkyFragment);
    skyInverse = glGetUniformLocation(sky, "uInverseViewProjection");
    skyTop = glGetUniformLocation(sky, "uSkyColor");
    skyHorizon = glGetUniformLocation(sky, "uHorizonColor");
    skyGround = glGetUniformLocation(sky, "uGroundColor");
    skyFogColor = glGetUniformLocation(sky, "uFogColor");
    skyFog = glGetUniformLocation(sky, "uFog");
    blit = Link("", shader_sources::FullscreenVertex, shader_sources::BlitFragment);
    blitSource = glGetUniformLocation(blit, "uSource");
    blitColor = glGetUniformLocation(blit, "uColor");
}

GlPrograms::~GlPrograms() {
    for (GLuint program : {lit.program, unlit.program, sprite.program, depth, sky, blit})
        glDeleteProgram(program);
}

MeshProgram& GlPrograms::For(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::Sprite: return sprite;
    case ShaderKind::Unlit: return unlit;
    default: return lit;
    }
}

} // namespace engine
