#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/yaml_node.h"
#include "engine/core/reflection.h"

namespace engine {

class SceneObject;

/// A reference as a file writes it: a path whose meaning comes from the field's type, resolved once every object of
/// the file exists.
struct PendingReference {
    const TypeInfo* type = nullptr; ///< The Ref's type.
    void* address = nullptr;        ///< The Ref to set.
    std::string path;
    int line = 0;
    SceneObject* from = nullptr; ///< The object whose component holds the Ref; nullptr in data assets.
};

/// Where a value sits, for messages: `BoxCollider.size`, `wheels[2].radius`. Built on the stack as reading descends.
struct ValuePlace {
    const ValuePlace* parent = nullptr;
    std::string_view name;
    int index = -1; ///< An element of a sequence when not negative.

    std::string Describe() const;
};

/// Reads reflected values from YAML nodes. What cannot be read is logged as one line with file and line and leaves
/// that part of the value as it was.
class ValueReader {
public:
    ValueReader(std::string_view file, std::vector<PendingReference>& references)
        : file(file), references(references) {}

    /// The object whose component is being read: relative references start from it.
    void SetOwner(SceneObject* object) { owner = object; }

    bool Read(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place);

    /// Reads each entry of a map into the field of that name, skipping the reserved keys.
    void ReadFields(const YamlNode& map, const TypeInfo& type, void* object, const ValuePlace& place,
                    std::span<const std::string_view> reserved = {});
    /// Reads the fields of an engine object, each at the place its own class gives it.
    void ReadFields(const YamlNode& map, EngineObject& object, const ValuePlace& place,
                    std::span<const std::string_view> reserved = {});

    void Error(int line, std::string_view what) const;

    /// Sets a reference whose field holds assets to the asset at its path; false, logged, when there is none.
    bool ResolveAsset(const PendingReference& reference) const;
    /// Whether the reference's field holds assets rather than objects of the file.
    static bool NamesAsset(const PendingReference& reference);

private:
    void ReadFieldsAt(const YamlNode& map, const TypeInfo& type,
                      const std::function<void*(const FieldInfo&)>& addressOf, const ValuePlace& place,
                      std::span<const std::string_view> reserved);

    bool ReadPrimitive(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place);
    bool ReadEnum(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place);
    bool ReadStruct(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place);
    bool ReadSequence(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place);
    bool ReadBits(const YamlNode& list, std::vector<bool>& bits, const ValuePlace& place);
    bool ReadReference(const YamlNode& node, const TypeInfo& type, void* value, const ValuePlace& place);
    bool ReadInline(const YamlNode& list, const TypeInfo& type, void* value, const ValuePlace& place);
    bool Fail(const YamlNode& node, const ValuePlace& place, std::string_view what) const;

    std::string_view file;
    std::vector<PendingReference>& references;
    SceneObject* owner = nullptr;
};

} // namespace engine
