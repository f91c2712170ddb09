/*
 * Stores property values in a flat list where colours, floats and vectors share one four-component
 * slot and a flag marks the entries that hold a texture. Reads go through Find, writes through
 * Write, which also raises the version. The block's overloads that take a name turn it into an id
 * through Shader::PropertyToId, then reach the same list.
 */
#include "engine/render/resources/material_properties.h"

#include "engine/render/resources/shader.h"
#include "engine/render/resources/texture.h"

namespace engine {

const MaterialProperties::Value* MaterialProperties::Find(int id) const {
    for (const Value& value : values)
        if (value.id == id) return &value;
    return nullptr;
}

// Finds the entry for the id or appends an empty one. The version rises before the caller stores
// anything, even if the stored value turns out equal. The reference must be used at once: a later
// Write that appends may move the list.
MaterialProperties::Value& MaterialProperties::Write(int id) {
    ++version;
    for (Value& value : values)
        if (value.id == id) return value;
    values.push_back({id});
    return values.back();
}

void MaterialProperties::SetTexture(int id, Texture* value) {
    Value& slot = Write(id);
    slot.texture = value;
    // Set for a null texture too, so Has is then true while GetTexture gives nullptr.
    slot.isTexture = true;
}

// A texture entry counts as absent here and gives the fallback. Colours, floats and vectors are
// not told apart: after SetFloat(id, 0.5), this returns (0.5, 0, 0, 0).
Color MaterialProperties::GetColor(int id, Color fallback) const {
    const Value* value = Find(id);
    return value && !value->isTexture ? Color{value->vector.x, value->vector.y, value->vector.z, value->vector.w}
                                      : fallback;
}

float MaterialProperties::GetFloat(int id, float fallback) const {
    const Value* value = Find(id);
    return value && !value->isTexture ? value->vector.x : fallback;
}

Vector4 MaterialProperties::GetVector(int id, Vector4 fallback) const {
    const Value* value = Find(id);
    return value && !value->isTexture ? value->vector : fallback;
}

Texture* MaterialProperties::GetTexture(int id) const {
    const Value* value = Find(id);
    return value && value->isTexture ? value->texture.Get() : nullptr;
}

// Replaces whole entries, texture flag included, and leaves ids that the other list lacks. Laying
// {2: c, 3: d} over {1: a, 2: b} gives {1: a, 2: c, 3: d} and raises the version by two.
void MaterialProperties::Overlay(const MaterialProperties& other) {
    for (const Value& value : other.values)
        Write(value.id) = value;
}

// Compares entries in list order, which is the order their ids were first written; the version
// takes no part.
bool MaterialProperties::operator==(const MaterialProperties& other) const { return values == other.values; }

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToId(name), value);
}
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToId(name), value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToId(name), value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, Texture& value) {
    SetTexture(Shader::PropertyToId(name), value);
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToId(name)); }
float MaterialPropertyBlock::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToId(name)); }
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return properties.GetVector(Shader::PropertyToId(name), {});
}
Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return properties.GetTexture(Shader::PropertyToId(name));
}

} // namespace engine
