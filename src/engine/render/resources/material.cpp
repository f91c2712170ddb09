/*
 * Keeps a material's values in two places: fields for the built-in channels and a property set,
 * extra, for the rest. Accessors by name turn the name into an id, and the id picks the place.
 * Setters raise the version, which TraitsForFrame compares to tell whether its cached answers
 * still hold. The shader is looked up by name when first needed and cached with that name.
 */
#include "engine/render/resources/material.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/resources/asset_pool.h"

namespace engine {

// A field added here also needs a line in the copying Create, which goes field by field.
REFLECT(Material, Asset) {
    FIELDS(shaderName, color, emissionColor, metallic, glossiness, mainTexture, mainTextureScale, mainTextureOffset,
           renderQueue, enableInstancing, depthTest);
}

Material::Material() { SetName("Material"); }

Material& Material::Create(std::string_view shaderName, std::string_view name) {
    Material& material = AssetPool::Adopt(std::make_unique<Material>());
    material.SetName(name);
    material.SetShader(shaderName);
    // Looks the shader up now, so that a wrong name is logged at creation and not at the first
    // draw.
    material.GetShader();
    return material;
}

// The copy refers to the same texture as its source. The cached shader and the version are not
// taken over: the copy finds its shader on first use and counts its own changes.
Material& Material::Create(const Material& source) {
    Material& material = AssetPool::Adopt(std::make_unique<Material>());
    material.SetName(source.Name());
    material.shaderName = source.shaderName;
    material.color = source.color;
    material.emissionColor = source.emissionColor;
    material.metallic = source.metallic;
    material.glossiness = source.glossiness;
    material.mainTexture = source.mainTexture;
    material.mainTextureScale = source.mainTextureScale;
    material.mainTextureOffset = source.mainTextureOffset;
    material.renderQueue = source.renderQueue;
    material.enableInstancing = source.enableInstancing;
    material.depthTest = source.depthTest;
    material.extra = source.extra;
    return material;
}

Shader* Material::GetShader() {
    // Comparing names, and not just a flag, also catches a shaderName written without SetShader. A
    // failed lookup is cached as well, so the error is not logged again for each draw.
    if (shaderResolved && resolvedName == shaderName) return shader.Get();
    shaderResolved = true;
    resolvedName = shaderName;
    shader = Shader::Find(shaderName);
    if (!shader)
        Log::Error(fmt::format("Material \"{}\" names the shader \"{}\", which does not exist", Name(), shaderName));
    return shader.Get();
}

void Material::SetShader(std::string_view name) {
    shaderName = name;
    ++version;
}

int Material::RenderQueue() {
    // Any negative value defers to the shader; without a shader the opaque queue, 2000, stands in.
    if (renderQueue >= 0) return renderQueue;
    Shader* found = GetShader();
    return found ? found->DefaultRenderQueue() : 2000;
}

bool Material::IsBlended() {
    Shader* found = GetShader();
    if (found && found->IsTransparent()) return true;
    return color.a < 1.0f;
}

const Material::DrawTraits& Material::TraitsForFrame(uint64_t frame) {
    // A setter's change shows within the same frame through the version. A field written directly
    // leaves the version alone, so it shows once the frame number differs.
    if (traitsFrame == frame && traitsVersion == Version()) return traits;
    traitsFrame = frame;
    traitsVersion = Version();
    traits.drawable = GetShader() != nullptr;
    traits.queue = RenderQueue();
    traits.blended = IsBlended();
    return traits;
}

bool Material::HasProperty(std::string_view name) const {
    int id = Shader::PropertyToId(name);
    // Built-in channels count as present whatever their values; others only when extra has them.
    return id == ShaderProperty::Color() || id == ShaderProperty::EmissionColor() || id == ShaderProperty::Metallic() ||
           id == ShaderProperty::Glossiness() || id == ShaderProperty::MainTex() || extra.Has(id);
}

Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToId(name)); }

Color Material::GetColor(int id) const {
    if (id == ShaderProperty::Color()) return color;
    if (id == ShaderProperty::EmissionColor()) return emissionColor;
    // A channel that was never set reads as clear, as GetFloat gives 0 for one.
    return extra.GetColor(id, Color::Clear());
}

void Material::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToId(name), value); }

void Material::SetColor(int id, Color value) {
    // Raised even when the new value equals the old. Version() adds extra's own count, so one call
    // may move it by more than 1; compare versions for equality only.
    ++version;
    if (id == ShaderProperty::Color())
        color = value;
    else if (id == ShaderProperty::EmissionColor())
        emissionColor = value;
    else
        extra.SetColor(id, value);
}

float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToId(name)); }

float Material::GetFloat(int id) const {
    if (id == ShaderProperty::Metallic()) return metallic;
    if (id == ShaderProperty::Glossiness()) return glossiness;
    return extra.GetFloat(id, 0.0f);
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToId(name), value); }

void Material::SetFloat(int id, float value) {
    ++version;
    if (id == ShaderProperty::Metallic())
        metallic = value;
    else if (id == ShaderProperty::Glossiness())
        glossiness = value;
    else
        extra.SetFloat(id, value);
}

Vector4 Material::GetVector(std::string_view name) const {
    int id = Shader::PropertyToId(name);
    // The two colours live in fields, so a vector read must be sent there; extra would not know
    // their values.
    if (id == ShaderProperty::Color() || id == ShaderProperty::EmissionColor()) return GetColor(id).ToVector4();
    return extra.GetVector(id, {});
}

void Material::SetVector(std::string_view name, Vector4 value) {
    int id = Shader::PropertyToId(name);
    if (id == ShaderProperty::Color() || id == ShaderProperty::EmissionColor())
        SetColor(id, Color{value.x, value.y, value.z, value.w});
    else
        extra.SetVector(id, value), ++version;
}

Texture* Material::GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToId(name)); }

Texture* Material::GetTexture(int id) const {
    // May be null when no texture is set, so callers have to check.
    if (id == ShaderProperty::MainTex()) return mainTexture.Get();
    return extra.GetTexture(id);
}

void Material::SetTexture(std::string_view name, Texture* value) { SetTexture(Shader::PropertyToId(name), value); }

void Material::SetTexture(int id, Texture* value) {
    ++version;
    if (id == ShaderProperty::MainTex())
        mainTexture = value;
    else
        extra.SetTexture(id, value);
}

} // namespace engine
