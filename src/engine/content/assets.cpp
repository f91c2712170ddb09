#include "engine/content/assets.h"

#include <map>
#include <set>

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

struct Store {
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> byPath;
    std::vector<std::unique_ptr<Asset>> unnamed; ///< Made by code, and destroyed assets whose path loaded anew.
    std::set<std::string, std::less<>> loading;
    std::set<std::string, std::less<>> failed; ///< Paths whose file was faulty: reported once, not again.

    Store() {
        // Assets die with the run, while the object table that their handles point into is still the run's own.
        World::AddStageHook(Stage::Teardown, [this] {
            byPath.clear();
            unnamed.clear();
        });
    }
};

RunLocal<Store> store;

bool IsLive(const Asset& asset) { return ObjectTable::Find(asset.Handle()) == &asset; }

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
    for (auto [depth, index] : ranked)
        found.push_back(&loaders[index]);
    return found;
}

std::string WithoutExtension(std::string_view path) {
    std::filesystem::path p(path);
    for (const AssetLoader& loader : Loaders())
        for (const std::string& extension : loader.extensions)
            if (p.extension() == extension) return p.replace_extension().generic_string();
    return std::string(path);
}

} // namespace

AssetLoaderRegistrar::AssetLoaderRegistrar(AssetLoader loader) { Assets::AddLoader(std::move(loader)); }

void Assets::AddLoader(AssetLoader loader) { Loaders().push_back(std::move(loader)); }

Asset& Assets::Keep(std::unique_ptr<Asset> asset) {
    store->unnamed.push_back(std::move(asset));
    return *store->unnamed.back();
}

bool Assets::IsLoaded(std::string_view path) {
    auto found = store->byPath.find(WithoutExtension(path));
    return found != store->byPath.end() && IsLive(*found->second);
}

Asset* Assets::TryLoad(std::string_view rawPath, const TypeInfo& type, std::string& problem) {
    Store& s = *store;
    std::string path = WithoutExtension(rawPath);
    if (auto found = s.byPath.find(path); found != s.byPath.end()) {
        Asset& asset = *found->second;
        if (IsLive(asset)) {
            if (asset.Type().IsA(type)) return &asset;
            problem = fmt::format("the asset '{}' is a {}, not a {}", path, asset.Type().Name(), type.Name());
            return nullptr;
        }
        s.unnamed.push_back(std::move(found->second));
        s.byPath.erase(found);
    }
    if (s.failed.contains(path)) return nullptr;
    if (s.loading.contains(path)) {
        problem = fmt::format("the asset '{}' refers back to itself while it loads", path);
        return nullptr;
    }
    for (const AssetLoader* loader : LoadersFor(type)) {
        for (const std::string& extension : loader->extensions) {
            std::optional<std::filesystem::path> file = Content::Find(path + extension);
            if (!file) continue;
            s.loading.insert(path);
            std::unique_ptr<Asset> asset = loader->load({path, *file, Content::DisplayName(*file), &type});
            s.loading.erase(path);
            if (!asset) {
                s.failed.insert(path);
                return nullptr;
            }
            asset->path = path;
            if (asset->Name().empty()) asset->SetName(std::filesystem::path(path).filename().string());
            Asset& kept = *asset;
            s.byPath[path] = std::move(asset);
            if (kept.Type().IsA(type)) return &kept;
            problem = fmt::format("the asset '{}' is a {}, not a {}", path, kept.Type().Name(), type.Name());
            return nullptr;
        }
    }
    problem = fmt::format("unknown asset '{}'", path);
    return nullptr;
}

Asset* Assets::Load(std::string_view path, const TypeInfo& type) {
    std::string problem;
    Asset* asset = TryLoad(path, type, problem);
    if (!asset && !problem.empty()) Log::Error(problem);
    return asset;
}

std::vector<Asset*> Assets::LoadAll(std::string_view folder, const TypeInfo& type) {
    std::map<std::string, bool> names; // sorted by file name, the game's folder first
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
            if (known) names.emplace((std::filesystem::path(folder) / entry.path().stem()).generic_string(), true);
        }
    }
    std::vector<Asset*> assets;
    for (const auto& [path, unused] : names) {
        // Ask for any asset, so that files of other classes in the folder are skipped rather than misread.
        std::string problem;
        Asset* asset = TryLoad(path, TypeOf<Asset>(), problem);
        if (asset && asset->Type().IsA(type)) assets.push_back(asset);
    }
    return assets;
}

} // namespace engine
