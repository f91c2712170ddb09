#include "engine/platform/preference_store.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/deferred_save.h"
#include "engine/platform/file_lock.h"
#include "engine/platform/file_saving.h"
#include "engine/platform/number_format.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* StoreFileName = "preferences.json";
constexpr const char* LockSuffix = ".lock";
constexpr const char* SetAsideSuffix = ".bad";
// Measured from the first unsaved change, so that a steady stream of changes still reaches the disk in time.
constexpr auto SaveDelay = std::chrono::milliseconds(250);
constexpr auto RetryDelay = std::chrono::seconds(2);

/// This program's own edits since its last save, in the order they were made.
struct Changes {
    struct Change {
        std::string key;
        std::optional<Json> value; ///< Empty for a deletion.
    };

    bool clearFirst = false; ///< Everything on disk goes before the edits apply.
    std::vector<Change> edits;

    bool Empty() const { return !clearFirst && edits.empty(); }

    void Record(std::string_view key, std::optional<Json> value) {
        for (Change& change : edits)
            if (change.key == key) {
                change.value = std::move(value);
                return;
            }
        edits.push_back({std::string(key), std::move(value)});
    }

    void Clear() {
        clearFirst = true;
        edits.clear();
    }

    void ApplyTo(Json& values) const {
        if (clearFirst) values = Json::object();
        for (const Change& change : edits) {
            if (change.value)
                values[change.key] = *change.value;
            else
                values.erase(change.key);
        }
    }

    /// Puts back edits whose save failed, beneath the ones made since.
    void Restore(Changes older) {
        if (clearFirst) return;
        for (Change& change : edits)
            older.Record(change.key, std::move(change.value));
        *this = std::move(older);
    }
};

std::string CompactText(const Json& values) { return values.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::filesystem::path SetAsidePath(const std::filesystem::path& file) {
    std::filesystem::path candidate = file;
    candidate += SetAsideSuffix;
    for (int number = 1; std::filesystem::exists(candidate); ++number) {
        candidate = file;
        candidate += fmt::format("{}.{}", SetAsideSuffix, number);
    }
    return candidate;
}

/// The store as it stands on disk. A file that does not parse is moved aside, never overwritten; writable is false
/// when that move failed, so that nothing replaces it.
struct StoredValues {
    Json values = Json::object();
    bool writable = true;
};

StoredValues ReadStoreFile(const std::filesystem::path& file, std::vector<std::string>& warnings) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return {};
    Json parsed = Json::parse(*text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) return {std::move(parsed), true};
    std::filesystem::path aside = SetAsidePath(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        warnings.push_back(fmt::format("The preferences in {} are unreadable and cannot be set aside ({}); they are "
                                       "left alone and the preferences start empty",
                                       file.string(), error.message()));
        return {Json::object(), false};
    }
    warnings.push_back(
        fmt::format("The preferences in {} are unreadable; they are kept as {} and the preferences start "
                    "empty",
                    file.string(), aside.string()));
    return {};
}

// Shortest text first, so that the file reads "0.1" rather than the float's full binary expansion, as long as that
// text still comes back as the same float.
Json FloatValue(float value) {
    if (std::isfinite(value)) {
        std::optional<double> shortest = ParseDouble(FormatFloat(value));
        if (shortest && static_cast<float>(*shortest) == value) return *shortest;
    }
    return static_cast<double>(value);
}

/// The store of one run: the values this program sees, its unsaved edits, and the thread that saves them.
class StoreState {
public:
    StoreState() : file(DataFolder::Path() / StoreFileName) { Load(); }

    ~StoreState() {
        saver.Stop();
        // At exit the log may already be gone, so a last failure goes straight to standard error.
        if (!SaveNow())
            fmt::print(stderr, "[warning] The last preference changes could not be saved to {}\n", file.string());
    }

    StoreState(const StoreState&) = delete;
    StoreState& operator=(const StoreState&) = delete;

    template <class Reader>
    auto Read(std::string_view key, Reader read) {
        std::lock_guard lock(mutex);
        auto found = values.find(key);
        return read(found == values.end() ? nullptr : &found.value());
    }

    void Change(std::string_view key, std::optional<Json> value) {
        Edit([&] {
            if (value)
                values[std::string(key)] = *value;
            else
                values.erase(key);
            pending.Record(key, std::move(value));
        });
    }

    void ChangeAll() {
        Edit([&] {
            values = Json::object();
            pending.Clear();
        });
    }

    /// Saves on the calling thread; true when nothing is left unsaved.
    bool SaveNow() {
        std::lock_guard saving(saveMutex);
        Changes inFlight;
        {
            std::lock_guard lock(mutex);
            if (pending.Empty()) return true;
            inFlight = std::exchange(pending, Changes{});
        }
        std::vector<std::string> notes;
        std::optional<Json> merged = WriteOverDisk(inFlight, notes);
        std::lock_guard lock(mutex);
        std::move(notes.begin(), notes.end(), std::back_inserter(warnings));
        if (!merged) {
            pending.Restore(std::move(inFlight));
            return false;
        }
        warnedWriteFailure = false;
        values = std::move(*merged);
        pending.ApplyTo(values);
        return pending.Empty();
    }

    /// Saves now, and once more a while later when that failed.
    bool SaveOrRetry() {
        if (SaveNow()) return true;
        saver.Request(RetryDelay);
        return false;
    }

    void StopSaving() { saver.Stop(); }

    /// Hands the worker's warnings to the log, which belongs to the main thread.
    void ReportWarnings() {
        std::vector<std::string> report;
        {
            std::lock_guard lock(mutex);
            report.swap(warnings);
        }
        for (const std::string& warning : report)
            Log::Warning(warning);
    }

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path LockFile() const {
        std::filesystem::path lock = file;
        lock += LockSuffix;
        return lock;
    }

    void Load() {
        std::vector<std::string> notes;
        {
            // Every save holds the lock, so a temporary found under it belongs to a program killed mid-save.
            FileLock lock(LockFile());
            values = ReadStoreFile(file, notes).values;
            if (lock.Held()) RemoveLeftoverTemporaries(file);
        }
        for (const std::string& note : notes)
            Log::Warning(note);
    }

    template <class Apply>
    void Edit(Apply apply) {
        {
            std::lock_guard lock(mutex);
            apply();
        }
        saver.Request(SaveDelay);
    }

    // Under the lock file, the disk's current values with this program's edits on top; nothing when it failed.
    std::optional<Json> WriteOverDisk(const Changes& edits, std::vector<std::string>& notes) {
        FileLock lock(LockFile());
        std::string failure = lock.Error();
        Json merged;
        if (lock.Held()) {
            StoredValues stored = ReadStoreFile(file, notes);
            merged = std::move(stored.values);
            edits.ApplyTo(merged);
            if (!stored.writable)
                failure = "the unreadable file in its place cannot be set aside";
            else if (SaveResult saved = SaveFileAtomically(file, CompactText(merged)); !saved)
                failure = saved.error;
        }
        if (failure.empty()) return merged;
        std::lock_guard guard(mutex);
        if (!std::exchange(warnedWriteFailure, true))
            notes.push_back(fmt::format("Cannot save the preferences ({}); trying again later", failure));
        return std::nullopt;
    }

    const std::filesystem::path file;
    std::mutex saveMutex; ///< One save at a time, from the worker or the main thread.
    std::mutex mutex;     ///< Guards everything below.
    Json values = Json::object();
    Changes pending;
    bool warnedWriteFailure = false;
    std::vector<std::string> warnings;
    DeferredSave saver{[this] { SaveOrRetry(); }}; ///< Last, so that it stops before the rest goes.
};

RunLocal<StoreState> store;

StoreState& Store() {
    StoreState& state = *store;
    state.ReportWarnings();
    return state;
}

std::optional<int32_t> AsInt(const Json* value) {
    if (!value || !value->is_number_integer()) return std::nullopt;
    if (value->is_number_unsigned()) {
        uint64_t number = value->get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(number);
    }
    int64_t number = value->get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(number);
}

std::optional<float> AsFloat(const Json* value) {
    if (!value || !value->is_number_float()) return std::nullopt;
    double number = value->get<double>();
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

} // namespace

bool PreferenceStore::HasKey(std::string_view key) {
    return Store().Read(key, [](const Json* value) { return value != nullptr; });
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().Read(key, [&](const Json* value) { return AsInt(value).value_or(defaultValue); });
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Store().Read(key, [&](const Json* value) { return AsFloat(value).value_or(defaultValue); });
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().Read(key, [&](const Json* value) {
        return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
    });
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Store().Change(key, Json(value)); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Store().Change(key, FloatValue(value)); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Store().Change(key, Json(std::string(value)));
}

void PreferenceStore::DeleteKey(std::string_view key) { Store().Change(key, std::nullopt); }

void PreferenceStore::DeleteAll() { Store().ChangeAll(); }

bool PreferenceStore::Save() {
    StoreState& state = Store();
    bool saved = state.SaveOrRetry();
    state.ReportWarnings();
    return saved;
}

void PreferenceStore::OnFocusLost() { Save(); }

void PreferenceStore::OnQuit() {
    StoreState& state = Store();
    state.StopSaving();
    state.SaveNow();
    state.ReportWarnings();
}

std::filesystem::path PreferenceStore::FilePath() { return Store().File(); }

} // namespace engine
