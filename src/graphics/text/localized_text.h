#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace octolane {

/// Shows the current language's text of an id, with its placeholders filled, on the object's `TextMeshEx`, and
/// shows it again whenever the language changes.
class LocalizedText : public engine::Component {
public:
    const std::vector<std::string>& FormatParameters() const { return formatParameters; }
    /// Refreshes the text at once.
    void SetFormatParameters(std::vector<std::string> value);
    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }

    /// Looks the text up again and rebuilds the text mesh now.
    void UpdateTextMesh();
    /// Listens for language changes again, without a refresh.
    void Reawake();

    void OnWake() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(LocalizedText);

    void Subscribe();
    void CurrentLocaleChanged() { UpdateTextMesh(); }

    std::string id;                            ///< Text id in the current language.
    std::vector<std::string> formatParameters; ///< Values of {0}, {1}, ...
};

} // namespace octolane
