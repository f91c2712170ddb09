#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/ref.h"

namespace octolane {

// Markers that say how an editor would show a field. They do nothing while the game runs.

/// Shows the field only while the named boolean member compares with the value.
struct ConditionalMemberAttribute {
    std::string memberName;
    std::string comparison = "==";
    std::string value = "true";
    bool grayWhenDisabled = false;
    bool indent = false;

    explicit ConditionalMemberAttribute(std::string memberName,
                                        std::string comparison = "==", std::string value = "true",
                                        bool grayWhenDisabled = false, bool indent = false)
        : memberName(std::move(memberName)), comparison(std::move(comparison)), value(std::move(value)),
          grayWhenDisabled(grayWhenDisabled), indent(indent) {}

    /// Keeps the value's text form: an enumerator as its number, a flag as "True" or "False".
    template <class V>
        requires(!std::is_convertible_v<V, std::string>)
    ConditionalMemberAttribute(std::string memberName, std::string comparison, const V& value,
                               bool grayWhenDisabled = false, bool indent = false)
        : ConditionalMemberAttribute(std::move(memberName), std::move(comparison), TextOf(value), grayWhenDisabled,
                                     indent) {}

private:
    template <class V>
    static std::string TextOf(const V& value) {
        if constexpr (std::is_same_v<V, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_enum_v<V>)
            return fmt::format("{}", static_cast<int32_t>(value));
        else
            return fmt::format("{}", value);
    }
};

/// Draws a nested record expanded in place.
struct ExpandInInspectorAttribute {
    bool suppressIndent = false;

    ExpandInInspectorAttribute() = default;
    explicit ExpandInInspectorAttribute(bool suppressIndent) : suppressIndent(suppressIndent) {}
};

/// Expanded in place without indentation.
struct FlattenAttribute : ExpandInInspectorAttribute {
    FlattenAttribute() : ExpandInInspectorAttribute(true) {}
};

/// Shows the field under another label.
struct FieldNameAttribute {
    std::string label;

    explicit FieldNameAttribute(std::string label) : label(std::move(label)) {}
};

/// Shows the field as a check box.
struct CheckBoxAttribute {};
/// Shows a list flat.
struct FlatListAttribute {};

/// Names the component's method to call when the field changes in an editor.
struct OnMemberChangedAttribute {
    std::string callbackName;

    explicit OnMemberChangedAttribute(std::string callbackName) : callbackName(std::move(callbackName)) {}
};

/// Marks a field drawn as a NamedReference.
struct NamedReferenceAttribute {};

/// A reference to an engine object kept with a name.
struct NamedReference {
    std::string name;
    engine::Ref<engine::EngineObject> reference;
};

} // namespace octolane
