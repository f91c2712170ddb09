#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The player's settings and small saved state, kept as keys and values in the data folder across launches.
///
/// Nobody has to flush it: a change is saved off the main thread within half a second, and at once on focus loss and
/// on quit. Two programs that share the data folder keep each other's keys, since a save writes only this program's
/// own changes over what is on disk. Call it from the main thread.
class PreferenceStore {
public:
    static bool HasKey(std::string_view key);

    /// The value of key, or defaultValue when it is missing or holds another type.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the unsaved changes now; false when the write failed (it is tried again later).
    static bool Save();

    /// The host calls these: both save at once, and quitting also stops the saving thread.
    static void OnFocusLost();
    static void OnQuit();

    static std::filesystem::path FilePath();
};

} // namespace engine
