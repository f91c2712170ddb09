/*
 * Resolves content names to files below one root folder and reads those files as text or YAML. The
 * root, the game and the faults already logged share one run-local state, and constructing it also
 * registers the content scenes. Find walks SearchFolders in order, so a game's file wins over
 * common's. ReadYaml builds on ReadText and sends its failures through ReportError, which drops
 * repeats.
 */
#include "engine/content/content.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/content_scenes.h"
#include "engine/content/yaml_node.h"
#include "engine/core/log.h"
#include "engine/core/run.h"

namespace engine::Content {
namespace {

constexpr std::string_view FolderName = "content";

std::filesystem::path FindDefaultRoot() {
    std::error_code ignored;
#ifdef OCTOLANE_SOURCE_DIR
    std::filesystem::path fromSource = std::filesystem::path(OCTOLANE_SOURCE_DIR) / FolderName;
    if (std::filesystem::is_directory(fromSource, ignored)) return fromSource;
#endif
    // Started in /a/b, this tries /a/b/content/common, then /a/content/common, and so on upwards.
    for (std::filesystem::path folder = std::filesystem::current_path(ignored); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / FolderName / "common", ignored)) return folder / FolderName;
        // The top folder is its own parent, so without this check the climb would never end.
        if (folder == folder.parent_path()) break;
    }
    // Nothing was found: the relative path is left to resolve against the working directory.
    return FolderName;
}

struct ContentState {
    std::filesystem::path root = FindDefaultRoot();
    std::string game;
    std::set<std::string, std::less<>> reported; ///< Faults already logged: a template used ten times says it once.

    // Whoever touches content in a run can load its scenes by name.
    ContentState() { RegisterContentScenes(); }
};

RunLocal<ContentState> state;

} // namespace

std::filesystem::path Root() { return state->root; }
void SetRoot(const std::filesystem::path& root) { state->root = root; }

const std::string& Game() { return state->game; }
void SetGame(std::string_view game) { state->game = game; }

std::vector<std::filesystem::path> SearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (!state->game.empty()) folders.push_back(state->root / "games" / state->game);
    folders.push_back(state->root / "common");
    return folders;
}

std::optional<std::filesystem::path> Find(std::string_view name) {
    // Names stay inside the content folders.
    if (name.empty() || name.starts_with('/') || name.find("..") != std::string_view::npos) return std::nullopt;
    std::error_code ignored;
    for (const std::filesystem::path& folder : SearchFolders()) {
        std::filesystem::path file = folder / std::filesystem::path(name);
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::string DisplayName(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::path relative = std::filesystem::relative(file, state->root, ignored);
    // A file outside the root comes out as "../other/a.yaml", and a failed conversion as an empty
    // path; both are shown by their full path instead.
    if (relative.empty() || relative.native().starts_with("..")) return file.generic_string();
    return relative.generic_string();
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::shared_ptr<const YamlDocument> ReadYaml(const std::filesystem::path& file, std::string_view displayName) {
    std::optional<std::string> text = ReadText(file);
    if (!text) {
        ReportError(displayName, 0, "the file cannot be read");
        return nullptr;
    }
    std::shared_ptr<const YamlDocument> document = ParseYaml(*text, displayName);
    // A document without an error may still have no root, which callers test for themselves.
    if (!document->error.empty()) {
        ReportError(displayName, document->errorLine, "malformed YAML: " + document->error);
        return nullptr;
    }
    return document;
}

void ReportError(std::string_view file, int line, std::string_view what) {
    std::string text = fmt::format("{}:{}: {}", file, line, what);
    // The whole line is the key, so the same fault at another line of the file is still logged.
    if (state->reported.insert(text).second) Log::Error(text);
}

} // namespace engine::Content
