#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/reflection.h"

namespace engine {

/// What a loader is given: the path asked for, the file found for it and the class the caller wants.
struct AssetFile {
    std::string path;           ///< The content path, without extension: "materials/road".
    std::filesystem::path file; ///< The file that was found for it.
    std::string displayName;    ///< The file as messages name it.
    const TypeInfo* requested = nullptr;

    /// Makes the asset found under its path while its loader is still filling it, so that assets that refer to each
    /// other in a ring find one another.
    void Publish(Asset& asset) const;
};

/// Makes assets of one class from files of some extensions. A loader reports what is wrong with a file itself and
/// gives nullptr when nothing could be made.
struct AssetLoader {
    const TypeInfo* type = nullptr;      ///< The class it makes; requests for it, its bases and subclasses use it.
    std::vector<std::string> extensions; ///< With the dot: ".svg".
    std::function<std::unique_ptr<Asset>(const AssetFile& file)> load;
};

/// Registers a loader at start-up, for the whole program: `static const AssetLoaderRegistrar svg{...};`.
struct AssetLoaderRegistrar {
    explicit AssetLoaderRegistrar(AssetLoader loader);
};

/// The asset store: loads assets by path and by folder, keeps one asset a path, and owns what it loaded. A destroyed
/// asset's Refs test false, its path loads anew, and its memory goes a frame later. The store's state belongs to a
/// run.
class Assets {
public:
    /// The asset at the path, loaded on first use; an empty Ref, with an error, when there is none of class T.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Ref<T>::FromObject(Load(path, TypeOf<T>()));
    }

    /// Every asset of class T directly in the folder, by file name; a game's file hides common's of the same name.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> result;
        for (Asset* asset : LoadAll(folder, TypeOf<T>()))
            result.push_back(Ref<T>::FromObject(asset));
        return result;
    }

    static Asset* Load(std::string_view path, const TypeInfo& type);
    static std::vector<Asset*> LoadAll(std::string_view folder, const TypeInfo& type);

    /// Like Load, but says what is wrong instead of logging it. A fault inside the file is logged by its loader, once
    /// a run, and leaves the problem empty.
    static Asset* TryLoad(std::string_view path, const TypeInfo& type, std::string& problem);

    /// Whether the path is loaded and its asset still there.
    static bool IsLoaded(std::string_view path);

    static void AddLoader(AssetLoader loader);

private:
    friend struct AssetFile;

    static Asset* LoadFile(const std::string& path, const TypeInfo& type, std::string& problem);
    static void Name(Asset& asset, const std::string& path);
};

} // namespace engine
