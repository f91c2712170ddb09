#include "engine/content/assets.h"

#include <map>
#include <set>
#include <unordered_map>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Loaders are part of the program, like reflected types; the assets they make belong to a run.
std::vector<AssetLoader>& Loaders() {
    static std::vector<AssetLoader> loaders;
    return loaders;
}

bool IsLive(const Asset& asset) { return ObjectTable::Find(asset.Handle()) == &asset; }

// Keys are the game's name and the path: one path names different files in different games, and a run that moves
// from one game to another must not keep the first game's file.
struct Store {
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> byPath;
    /// The same assets by the same keys, which it shares: a level asks for its materials and templates thousands of
    /// times as it loads, and keys that all begin with the game's name are slow to tell apart in order.
    std::unordered_map<std::string_view, Asset*> index;
    std::string lookedUp;                               ///< The key of the last lookup, kept for its room.
    std::vector<std::unique_ptr<Asset>> retired;        ///< Destroyed, and no longer under their path.
    std::vector<std::unique_ptr<Asset>> dying;          ///< Destroyed before the last release; freed at the next.
    std::map<std::string, Asset*, std::less<>> loading; ///< Paths under way, and what their loaders published.
    std::set<std::string, std::less<>> failed;          ///< Paths whose file was faulty: reported once, not again.

    Store() {
        World::AddStageHook(Stage::Draw, [this] { ReleaseDestroyed(); });
        // Assets die with the run, while the object table that their handles point into is still the run's own.
        World::AddStageHook(Stage::Teardown, [this] {
            index.clear();
            byPath.clear();
            retired.clear();
            dying.clear();
        });
    }

    // A destroyed asset is freed a frame after it went, so that nothing of the frame in which it went still
    // points at it.
    void ReleaseDestroyed() {
        dying = std::move(retired);
        retired.clear();
        for (auto entry = byPath.begin(); entry != byPath.end();) {
            if (IsLive(*entry->second)) {
                ++entry;
                continue;
            }
            dying.push_back(std::move(entry->second));
            index.erase(entry->first);
            entry = byPath.erase(entry);
        }
    }

    Asset* Find(std::string_view key) const {
        auto found = index.find(key);
        return found == index.end() ? nullptr : found->second;
    }

    /// Moves a destroyed asset out from under its key.
    void Retire(std::string_view key) {
        auto found = byPath.find(key);
        if (found == byPath.end()) return;
        index.erase(found->first);
        retired.push_back(std::move(found->second));
        byPath.erase(found);
    }

    Asset& Keep(const std::string& key, std::unique_ptr<Asset> asset) {
        auto [entry, added] = byPath.insert_or_assign(key, std::move(asset));
        index[entry->first] = entry->second.get();
        return *entry->second;
    }
};

RunLocal<Store> store;

bool Related(const TypeInfo& a, const TypeInfo& b) { return a.IsA(b) || b.IsA(a); }

int Depth(const TypeInfo* type) {
    int depth = 0;
    for (; type; type = type->Base())
        ++depth;
    return depth;
}

/// Loaders that may make the type, those for the most derived classes first, in registration order among equals.
std::vector<const AssetLoader*> LoadersFor(const TypeInfo& type) {
    const std::vector<AssetLoader>& loaders = Loaders();
    std::vector<std::pair<int, size_t>> ranked; // (minus depth, registration index)
    for (size_t i = 0; i < loaders.size(); ++i)
        if (Related(*loaders[i].type, type)) ranked.emplace_back(-Depth(loaders[i].type), i);
    std::sort(ranked.begin(), ranked.end());
    std::vector<const AssetLoader*> found;
    found.reserve(ranked.size());
    for (auto [depth, index] : ranked)
        found.push_back(&loaders[index]);
    return found;
}

void WriteKey(std::string& key, std::string_view path) {
    const std::string& game = Content::Game();
    key.clear();
    key.reserve(game.size() + 1 + path.size());
    key.append(game).append(1, ':').append(path);
}

std::string KeyOf(std::string_view path) {
    std::string key;
    WriteKey(key, path);
    return key;
}

/// The path without the extension of a file that a loader reads: "sprites/coin.svg" and "sprites/coin" are one asset.
std::string_view WithoutExtension(std::string_view path) {
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || path[dot - 1] == '/' ||
        path.find('/', dot) != std::string_view::npos)
        return path;
    std::string_view extension = path.substr(dot);
    for (const AssetLoader& loader : Loaders())
        for (const std::string& known : loader.extensions)
            if (known == extension) return path.substr(0, dot);
    return path;
}

} // namespace

AssetLoaderRegistrar::AssetLoaderRegistrar(AssetLoader loader) { Assets::AddLoader(std::move(loader)); }

void Assets::AddLoader(AssetLoader loader) { Loaders().push_back(std::move(loader)); }

bool Assets::IsLoaded(std::string_view path) {
    auto found = store->byPath.find(KeyOf(WithoutExtension(path)));
    return found != store->byPath.end() && IsLive(*found->second);
}

Asset* Assets::TryLoad(std::string_view rawPath, const TypeInfo& type, std::string& problem) {
    Store& s = *store;
    std::string_view path = WithoutExtension(rawPath);
    // The key is written into the store's own room; a load below may look other keys up there.
    WriteKey(s.lookedUp, path);
    const std::string_view key = s.lookedUp;
    Asset* asset = s.Find(key);
    if (asset && !IsLive(*asset)) {
        s.Retire(key);
        asset = nullptr;
    }
    // An asset that refers back to one still loading gets it as far as its loader has published it.
    if (auto loading = s.loading.find(key); !asset && loading != s.loading.end()) {
        asset = loading->second;
        if (!asset) problem = fmt::format("the asset '{}' refers back to itself while it loads", path);
    }
    if (!asset && problem.empty() && !s.failed.contains(key)) asset = LoadFile(std::string(path), type, problem);
    if (!asset || asset->Type().IsA(type)) return asset;
    problem = fmt::format("the asset '{}' is a {}, not a {}", path, asset->Type().Name(), type.Name());
    return nullptr;
}

Asset* Assets::LoadFile(const std::string& path, const TypeInfo& type, std::string& problem) {
    Store& s = *store;
    for (const AssetLoader* loader : LoadersFor(type)) {
        for (const std::string& extension : loader->extensions) {
            std::optional<std::filesystem::path> file = Content::Find(path + extension);
            if (!file) continue;
            const std::string key = KeyOf(path);
            s.loading[key] = nullptr;
            std::unique_ptr<Asset> asset = loader->load({path, *file, Content::DisplayName(*file), &type});
            s.loading.erase(key);
            if (!asset) {
                s.failed.insert(key);
                return nullptr;
            }
            Name(*asset, path);
            return &s.Keep(key, std::move(asset));
        }
    }
    problem = fmt::format("unknown asset '{}'", path);
    return nullptr;
}

// A loaded asset is named after its file, whatever its constructor called it.
void Assets::Name(Asset& asset, const std::string& path) {
    asset.path = path;
    asset.SetName(std::filesystem::path(path).filename().string());
}

void AssetFile::Publish(Asset& asset) const {
    Assets::Name(asset, path);
    store->loading[KeyOf(path)] = &asset;
}

Asset* Assets::Load(std::string_view path, const TypeInfo& type) {
    std::string problem;
    Asset* asset = TryLoad(path, type, problem);
    if (!asset && !problem.empty()) Log::Error(problem);
    return asset;
}

std::vector<Asset*> Assets::LoadAll(std::string_view folder, const TypeInfo& type) {
    std::set<std::string> paths; // sorted by file name; a game's file and common's of one name are one path
    std::vector<const AssetLoader*> loaders = LoadersFor(type);
    for (const std::filesystem::path& searched : Content::SearchFolders()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(searched / folder, error)) {
            if (!entry.is_regular_file()) continue;
            std::string extension = entry.path().extension().string();
            bool known = std::any_of(loaders.begin(), loaders.end(), [&](const AssetLoader* loader) {
                return std::find(loader->extensions.begin(), loader->extensions.end(), extension) !=
                       loader->extensions.end();
            });
            if (known) paths.insert((std::filesystem::path(folder) / entry.path().stem()).generic_string());
        }
    }
    std::vector<Asset*> assets;
    for (const std::string& path : paths) {
        // Ask for any asset, so that files of other classes in the folder are skipped rather than misread.
        std::string problem;
        Asset* asset = TryLoad(path, TypeOf<Asset>(), problem);
        if (asset && asset->Type().IsA(type)) assets.push_back(asset);
    }
    return assets;
}

} // namespace engine
