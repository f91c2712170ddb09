/*
 * Derives the project's paths by stepping up from the content folder under OCTOLANE_SOURCE_DIR,
 * and loads and saves whole files through the engine. The other path functions all build on
 * GetAssetPath, so a change there moves every one of them.
 */
#include "app/utilities/project_util.h"

#include <filesystem>

#include "app/utilities/file_utility.h"
#include "engine/platform/file_saving.h"

namespace octolane {

std::string ProjectUtil::GetAssetPath() { return (std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content").string(); }

std::string ProjectUtil::GetProjectName() { return std::filesystem::path(GetProjectPath()).filename().string(); }

std::string ProjectUtil::GetProjectPath() { return std::filesystem::path(GetAssetPath()).parent_path().string(); }

std::string ProjectUtil::GetAllProjectsPath() { return std::filesystem::path(GetProjectPath()).parent_path().string(); }

bool ProjectUtil::SaveContent(std::string_view pathname, std::string_view text) {
    FileUtility::CreateDirectoryIfNeeded(pathname);
    return engine::SaveFileAtomically(pathname, text).saved;
}

bool ProjectUtil::TryLoadContent(std::string_view pathname, std::string& text) {
    std::optional<std::string> read = engine::ReadWholeFile(pathname);
    // Assigned on failure too, so the caller's earlier text does not survive.
    text = read.value_or(std::string());
    return read.has_value();
}

} // namespace octolane
