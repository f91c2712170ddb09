#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/resources/material_properties.h"
#include "engine/render/resources/shader.h"
#include "engine/render/resources/texture.h"

namespace engine {

/// How something is drawn: a shader by name and the values of its channels ("_Color", "_EmissionColor",
/// "_Metallic", "_Glossiness", "_MainTex" and any other).
class Material : public Asset {
public:
    Material();

    /// A material of the named shader; a name that finds no shader logs one error that names it, and the material
    /// draws nothing.
    static Material& Create(std::string_view shaderName, std::string_view name = "Material");
    /// A copy of the material, values and all.
    static Material& Create(const Material& source);

    /// The shader, found by name on first use; nullptr (with one error) when the name finds none.
    Shader* GetShader();
    const std::string& ShaderName() const { return shaderName; }
    void SetShader(std::string_view name);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value, ++version; }
    Texture* MainTexture() const { return mainTexture.Get(); }
    void SetMainTexture(Texture* value) { mainTexture = value, ++version; }
    Vector2 MainTextureScale() const { return mainTextureScale; }
    Vector2 MainTextureOffset() const { return mainTextureOffset; }

    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetColor(std::string_view name, Color value);
    void SetColor(int id, Color value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Texture* GetTexture(std::string_view name) const;
    Texture* GetTexture(int id) const;
    void SetTexture(std::string_view name, Texture* value);
    void SetTexture(int id, Texture* value);

    /// Lower queues draw first: opaque 2000, transparent 3000. -1 takes the shader's.
    int RenderQueue();
    void SetRenderQueue(int value) { renderQueue = value, ++version; }

    bool DepthTest() const { return depthTest; }
    void SetDepthTest(bool value) { depthTest = value, ++version; }

    /// Whether its colour is to be blended: a transparent shader, or an opaque one whose alpha is below 1 (so that
    /// a mesh fades with its alpha).
    bool IsBlended();

    /// Whether instances can share one draw call with the material: no texture transform, opaque.
    bool EnableInstancing() const { return enableInstancing; }

    /// Counts every change, so that instanced batches can tell.
    uint64_t Version() const { return version + extra.Version(); }

    /// What the frame asks of the material for each item it draws.
    struct DrawTraits {
        bool drawable = false; ///< Its shader exists.
        int queue = 2000;
        bool blended = false;
    };
    /// The traits, found once a frame (fields written by name change without a setter) or after a change.
    const DrawTraits& TraitsForFrame(uint64_t frame);

private:
    REFLECT_FRIEND(Material);

    std::string shaderName = "Standard";  ///< Found by Shader::Find.
    Color color = Color::White();         ///< "_Color"
    Color emissionColor = Color::Black(); ///< "_EmissionColor"
    float metallic = 0.0f;                ///< "_Metallic", 0..1.
    float glossiness = 0.5f;              ///< "_Glossiness", 0..1.
    Ref<Texture> mainTexture;             ///< "_MainTex"
    Vector2 mainTextureScale = Vector2::One();
    Vector2 mainTextureOffset = Vector2::Zero();
    int renderQueue = -1; ///< -1 takes the shader's queue.
    bool enableInstancing = true;
    bool depthTest = true; ///< Off: drawn over whatever is nearer, and writes no depth (canvases in the level).

    MaterialProperties extra;
    uint64_t version = 0;
    Ref<Shader> shader;
    std::string resolvedName; ///< The name that `shader` was found by, or that found nothing (reported once).
    bool shaderResolved = false;
    DrawTraits traits;
    uint64_t traitsFrame = 0;
    uint64_t traitsVersion = 0;
};

} // namespace engine
