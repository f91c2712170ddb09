/*
 * Makes two ids of 32 hex characters. The build id is hashed from the version and compile time;
 * the device id is read from its file in the data folder, or drawn at random and saved there. The
 * cache remembers the folder along with the id, so a changed data folder leads to a new lookup.
 */
#include "engine/platform/ids.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/file_saving.h"

namespace engine {
namespace {

constexpr std::string_view EngineVersion = "0.1.0";
constexpr size_t IdLength = 32;
constexpr const char* DeviceIdFileName = "device-id";
constexpr uint64_t FnvPrime = 0x100000001b3ull;
constexpr uint64_t FnvOffset = 0xcbf29ce484222325ull;
// A second basis gives the other half of the 128 bits an independent hash.
constexpr uint64_t SecondFnvOffset = 0x84222325cbf29ce4ull;

uint64_t Fnv1a(std::string_view text, uint64_t hash) {
    for (char c : text) {
        // Without the cast, a char above 127 could be sign-extended and flip the upper bits of the
        // hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= FnvPrime;
    }
    return hash;
}

// The match is strict: capital letters fail, and so does a trailing newline, which makes the
// length 33.
bool IsId(std::string_view text) {
    return text.size() == IdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

std::string RandomId() {
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device()};
    std::mt19937_64 generator(seeds);
    uint64_t high = generator();
    uint64_t low = generator();
    // Zero padding keeps the length that IsId demands: a half of 0x2a becomes fourteen zeros and
    // "2a".
    return fmt::format("{:016x}{:016x}", high, low);
}

// The id is read once a run for each folder it is asked of.
struct DeviceIdCache {
    std::filesystem::path folder;
    std::string id;
};

RunLocal<DeviceIdCache> deviceIdCache;

std::string LoadOrMakeDeviceId(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / DeviceIdFileName;
    std::optional<std::string> stored = ReadWholeFile(file);
    if (stored && IsId(*stored)) return *stored;
    if (stored) Log::Warning(fmt::format("The device id in {} is malformed; making a new one", file.string()));
    std::string id = RandomId();
    SaveResult saved = SaveFileAtomically(file, id);
    // The id is still returned and cached, so it holds for this run, but the next launch finds no
    // saved copy of it.
    if (!saved) Log::Warning(fmt::format("Cannot keep the device id: {}", saved.error));
    return id;
}

} // namespace

std::string BuildId() {
    // The date and time are those of compiling this source, so relinking without recompiling it
    // keeps the id.
    std::string stamp = fmt::format("{} {} {}", EngineVersion, __DATE__, __TIME__);
    return fmt::format("{:016x}{:016x}", Fnv1a(stamp, FnvOffset), Fnv1a(stamp, SecondFnvOffset));
}

std::string DeviceId() {
    std::filesystem::path folder = DataFolder::Path();
    DeviceIdCache& cache = *deviceIdCache;
    if (cache.id.empty() || cache.folder != folder) cache = {folder, LoadOrMakeDeviceId(folder)};
    return cache.id;
}

} // namespace engine
