#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"

namespace engine {

/// How a shader lights and blends what it draws.
enum class ShaderKind {
    Lit,    ///< "Standard": sun, shadows, ambient light and fog; colour, texture, emission, metallic, glossiness.
    Sprite, ///< "Sprites/Default": unlit, blended, two-sided; colour times texture times vertex colour.
    Unlit,  ///< "Unlit/Color", "Unlit/Texture": colour times texture, opaque, with fog.
    Skybox, ///< "Skybox/Gradient": a sky from _SkyColor at the top through _HorizonColor to _GroundColor, whose
            ///< gradients span _SkyHeight degrees above and below the horizon (90 when unset).
};

/// A shader found by name. The engine knows a fixed set; an unknown name finds nothing.
class Shader : public Asset {
public:
    /// The shader of that name, or nullptr. Never logs: a material that names a missing shader does.
    static Shader* Find(std::string_view name);

    ShaderKind Kind() const { return kind; }
    /// Whether what it draws is blended over what is behind, sorted back to front.
    bool IsTransparent() const { return kind == ShaderKind::Sprite; }
    /// The queue that materials of this shader take by default: 2000 opaque, 3000 transparent, 1000 sky.
    int DefaultRenderQueue() const;

    /// The id of a property name such as "_Color": the same name gives the same id for the whole run.
    static int PropertyToId(std::string_view name);
    static const std::string& PropertyName(int id);

private:
    friend class ShaderLibrary;
    ShaderKind kind = ShaderKind::Lit;
};

/// Ids of the channels that the built-in shaders read.
namespace ShaderProperty {
int Color();         ///< "_Color"
int EmissionColor(); ///< "_EmissionColor"
int Metallic();      ///< "_Metallic"
int Glossiness();    ///< "_Glossiness"
int MainTex();       ///< "_MainTex"
int SkyColor();      ///< "_SkyColor"
int HorizonColor();  ///< "_HorizonColor"
int GroundColor();   ///< "_GroundColor"
int SkyHeight();     ///< "_SkyHeight"
} // namespace ShaderProperty

} // namespace engine
