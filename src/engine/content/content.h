#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct YamlDocument;

/// Where content files live and how a name finds its file. A name ("props/cone", "scenes/Level Base.yaml") is looked
/// up in the game's folder, `content/games/<game>/`, first and then in `content/common/`. The state belongs to a run.
///
/// Layout of a folder: scenes in `scenes/<Scene Name>.yaml`; templates, data assets and materials anywhere, by their
/// path without the extension (`props/cone` is `props/cone.yaml`).
namespace Content {

/// The folder that holds `common/` and `games/`; found from the source tree, or else upwards from the working
/// directory, unless set.
std::filesystem::path Root();
void SetRoot(const std::filesystem::path& root);

/// The game whose folder is searched before `common/`; empty searches `common/` alone.
const std::string& Game();
void SetGame(std::string_view game);

/// The folders that are searched, the game's first.
std::vector<std::filesystem::path> SearchFolders();

/// The file of a name with its extension, or nothing when no folder has it.
std::optional<std::filesystem::path> Find(std::string_view name);

/// The name of a file below a searched folder, for messages: "games/vornak/scenes/Game.yaml".
std::string DisplayName(const std::filesystem::path& file);

/// The file's whole text, or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file);

/// The file parsed as YAML, or nullptr once it has been reported that the file cannot be read or is malformed.
std::shared_ptr<const YamlDocument> ReadYaml(const std::filesystem::path& file, std::string_view displayName);

/// Logs a fault of a content file as one line, "file:line: what", once a run.
void ReportError(std::string_view file, int line, std::string_view what);

} // namespace Content
} // namespace engine
