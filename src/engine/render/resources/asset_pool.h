#pragma once

#include <memory>

#include "engine/content/asset.h"

namespace engine {

/// Owns the assets that code creates (meshes, materials, textures, sprites, clones). A destroyed one is freed one
/// frame after it was destroyed, so that nothing of the frame in which it went still points at it.
class AssetPool {
public:
    template <class T>
    static T& Adopt(std::unique_ptr<T> asset) {
        T& adopted = *asset;
        Keep(std::move(asset));
        return adopted;
    }
    /// Frees what was destroyed before the last call; the frame calls it once.
    static void ReleaseDestroyed();
    /// Frees everything; the run's teardown calls it, while the GPU is still there.
    static void ReleaseAll();
    static size_t Count();

private:
    static void Keep(std::unique_ptr<Asset> asset);
};

} // namespace engine
