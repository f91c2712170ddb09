#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/json.h"

namespace octolane {

/// The project's paths, derived from the engine's content folder, and whole-file text and JSON storage for tools.
namespace ProjectUtil {

/// The engine's data path: the content folder of the project.
std::string GetAssetPath();
/// The name of the folder that holds the content folder.
std::string GetProjectName();
/// The folder that holds the content folder.
std::string GetProjectPath();
/// The folder that holds the project.
std::string GetAllProjectsPath();

/// Writes the whole text, making the file's folder first when needed; false when it could not be written.
bool SaveContent(std::string_view pathname, std::string_view text);
/// The whole text of the file; false, with an empty text, when there is none.
bool TryLoadContent(std::string_view pathname, std::string& text);

/// The file read as JSON into a new T, with onLoaded called on it; else, when onNew is given, what onNew makes.
template <class T>
T LoadData(std::string_view pathname, const std::function<T()>& onNew = {},
           const std::function<void(T&)>& onLoaded = {}) {
    std::string text;
    T record{};
    if (TryLoadContent(pathname, text) && engine::Json::Read(text, record)) {
        if (onLoaded) onLoaded(record);
        return record;
    }
    return onNew ? onNew() : T{};
}

template <class T>
bool SaveData(std::string_view pathname, const T& data) {
    return SaveContent(pathname, engine::Json::Write(data));
}

} // namespace ProjectUtil
} // namespace octolane
