/*
 * Holds the fixed table of built-in shaders and the numbering of property names, both in one
 * library kept per run. Shader's static functions forward to that library, so material properties
 * and the built-in channel names draw on the same ids. Shaders are registered when the library is
 * constructed, while names get their ids the first time they are asked for.
 */
#include "engine/render/resources/shader.h"

#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/run.h"
#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT(Shader, Asset) {}
REFLECT_ENUM(ShaderKind, Lit, Sprite, Unlit, Skybox)

/// The shaders that the engine knows, made once a run, and the ids of property names.
class ShaderLibrary {
public:
    ShaderLibrary() {
        Add("Standard", ShaderKind::Lit);
        Add("Sprites/Default", ShaderKind::Sprite);
        Add("Unlit/Color", ShaderKind::Unlit);
        Add("Unlit/Texture", ShaderKind::Unlit);
        Add("Skybox/Gradient", ShaderKind::Skybox);
    }

    // The match is exact, upper and lower case included. References that no longer hold a shader
    // are skipped, since the pool and not this list owns them.
    Shader* Find(std::string_view name) {
        for (const Ref<Shader>& shader : shaders)
            if (shader && shader->Name() == name) return shader.Get();
        return nullptr;
    }

    // An id is the name's position plus one, so 0 is never given out. If "_Color" is asked for
    // first it gets 1, "_MainTex" then gets 2, and "_Color" again still gives 1. Names are only
    // ever appended; removing or reordering them would change the ids that property lists already
    // store.
    int Id(std::string_view name) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i) + 1;
        names.emplace_back(name);
        return static_cast<int>(names.size());
    }

    const std::string& Name(int id) {
        // Static so that an unknown id can still return a reference that outlives the call.
        static const std::string none;
        return id >= 1 && static_cast<size_t>(id) <= names.size() ? names[static_cast<size_t>(id) - 1] : none;
    }

private:
    // The pool owns them, so that they go with the run's other assets at its teardown and not with this library,
    // which a later run rebuilds.
    void Add(std::string_view name, ShaderKind kind) {
        Shader& shader = AssetPool::Adopt(std::make_unique<Shader>());
        shader.SetName(name);
        shader.kind = kind;
        shaders.push_back(shader);
    }

    std::vector<Ref<Shader>> shaders;
    std::vector<std::string> names;
};

namespace {
RunLocal<ShaderLibrary> library;
} // namespace

Shader* Shader::Find(std::string_view name) { return library->Find(name); }

int Shader::DefaultRenderQueue() const {
    switch (kind) {
    case ShaderKind::Sprite: return 3000;
    case ShaderKind::Skybox: return 1000;
    // Covers both Lit and Unlit, which are opaque.
    default: return 2000;
    }
}

int Shader::PropertyToId(std::string_view name) { return library->Id(name); }

const std::string& Shader::PropertyName(int id) { return library->Name(id); }

namespace ShaderProperty {
// Looked up anew on each call rather than kept in a static: a later run rebuilds the list and may
// number the names in another order.
int Color() { return Shader::PropertyToId("_Color"); }
int EmissionColor() { return Shader::PropertyToId("_EmissionColor"); }
int Metallic() { return Shader::PropertyToId("_Metallic"); }
int Glossiness() { return Shader::PropertyToId("_Glossiness"); }
int MainTex() { return Shader::PropertyToId("_MainTex"); }
int SkyColor() { return Shader::PropertyToId("_SkyColor"); }
int HorizonColor() { return Shader::PropertyToId("_HorizonColor"); }
int GroundColor() { return Shader::PropertyToId("_GroundColor"); }
int SkyHeight() { return Shader::PropertyToId("_SkyHeight"); }
} // namespace ShaderProperty

} // namespace engine
