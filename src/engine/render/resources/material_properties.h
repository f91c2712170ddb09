#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class Texture;

/// Named values of a material or a property block: colours, floats, vectors and textures by property id. Few
/// values, so a short list searched in order beats any map.
class MaterialProperties {
public:
    bool Has(int id) const { return Find(id) != nullptr; }
    bool Empty() const { return values.empty(); }
    void Clear() { values.clear(); }

    void SetColor(int id, Color value) { Write(id).vector = {value.r, value.g, value.b, value.a}; }
    void SetFloat(int id, float value) { Write(id).vector = {value, 0, 0, 0}; }
    void SetVector(int id, Vector4 value) { Write(id).vector = value; }
    void SetTexture(int id, Texture* value);

    /// The value stored, or the fallback when there is none.
    Color GetColor(int id, Color fallback) const;
    float GetFloat(int id, float fallback) const;
    Vector4 GetVector(int id, Vector4 fallback) const;
    Texture* GetTexture(int id) const;

    /// Writes every value of the other list over this one's.
    void Overlay(const MaterialProperties& other);
    /// A number that changes with every write, so that caches can tell.
    uint64_t Version() const { return version; }

    bool operator==(const MaterialProperties& other) const;

private:
    struct Value {
        int id = 0;
        Vector4 vector;
        Ref<Texture> texture;
        bool isTexture = false;

        bool operator==(const Value&) const = default;
    };

    const Value* Find(int id) const;
    Value& Write(int id);

    std::vector<Value> values;
    uint64_t version = 0;
};

/// Values that one renderer, or one of its material slots, draws with in place of its material's, without a copy
/// of the material.
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, Color value);
    void SetColor(int id, Color value) { properties.SetColor(id, value); }
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value) { properties.SetFloat(id, value); }
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int id, Vector4 value) { properties.SetVector(id, value); }
    void SetTexture(std::string_view name, Texture& value);
    void SetTexture(int id, Texture& value) { properties.SetTexture(id, &value); }

    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const { return properties.GetColor(id, Color::Clear()); }
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const { return properties.GetFloat(id, 0.0f); }
    Vector4 GetVector(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;

    bool IsEmpty() const { return properties.Empty(); }
    void Clear() { properties.Clear(); }
    /// Makes the block hold exactly these values.
    void Assign(const MaterialProperties& values) {
        properties.Clear();
        properties.Overlay(values);
    }

    const MaterialProperties& Properties() const { return properties; }

private:
    MaterialProperties properties;
};

} // namespace engine
