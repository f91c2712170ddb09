/*
 * Resolves a text id through `Localization`, fills its placeholders and hands the result to the
 * `TextMeshEx` on the same object. Waking, new parameters and a language change all end in
 * `UpdateTextMesh`, which looks the id up afresh, so no translated string is kept here. The
 * subscription is taken on waking and dropped on destruction.
 */
#include "graphics/text/localized_text.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "app/localisation/localization.h"
#include "engine/scene/scene_object.h"
#include "graphics/text/text_mesh_ex.h"

namespace octolane {

namespace {

/// A missing or empty id shows in this colour, so that it is seen while playing.
constexpr engine::Color MissingTextColor{1, 0, 0, 1};

// `fmt` throws `format_error` for a placeholder without a parameter: "{0} of {1}" needs two
// values, while surplus ones are ignored.
std::string Compose(const std::string& format, const std::vector<std::string>& parameters) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& parameter : parameters)
        arguments.push_back(parameter);
    return fmt::vformat(format, arguments);
}

} // namespace

void LocalizedText::SetFormatParameters(std::vector<std::string> value) {
    formatParameters = std::move(value);
    UpdateTextMesh();
}

void LocalizedText::UpdateTextMesh() {
    auto* textMesh = Object().GetComponent<TextMeshEx>();
    if (id.empty()) {
        if (textMesh) textMesh->SetColor(MissingTextColor);
        return;
    }
    std::string text;
    if (!Localization::Instance().TryGetText(id, text) && textMesh) textMesh->SetColor(MissingTextColor);
    // Without parameters the formatter is skipped, so braces in the text stay literal.
    if (!formatParameters.empty()) text = Compose(text, formatParameters);
    if (!textMesh) return;
    textMesh->SetText(text);
    textMesh->ForceRecreate();
}

void LocalizedText::Reawake() { Subscribe(); }

void LocalizedText::OnWake() {
    UpdateTextMesh();
    Subscribe();
}

void LocalizedText::OnDestroy() {
    // Teardown must not call `Instance()` when no localization instance exists.
    if (Localization::InstanceCreated())
        Localization::Instance().OnCurrentLocaleChanged.Remove(this, &LocalizedText::CurrentLocaleChanged);
}

void LocalizedText::Subscribe() {
    // A component listens once, however often it is woken again, and to the instance there is now.
    auto& changed = Localization::Instance().OnCurrentLocaleChanged;
    changed.Remove(this, &LocalizedText::CurrentLocaleChanged);
    changed.Add(this, &LocalizedText::CurrentLocaleChanged);
}

REFLECT(LocalizedText, engine::Component) { FIELDS(id, formatParameters); }

} // namespace octolane
