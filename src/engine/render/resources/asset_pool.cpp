#include "engine/render/resources/asset_pool.h"

#include <algorithm>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct PoolState {
    // Assets must go while their run's object table is there: at the run's teardown, not when a later run first
    // touches the pool.
    PoolState() {
        World::AddStageHook(Stage::Teardown, [] { AssetPool::ReleaseAll(); });
    }

    std::vector<std::unique_ptr<Asset>> live;
    std::vector<std::unique_ptr<Asset>> dying; ///< Destroyed before the last release; freed at the next.
};

RunLocal<PoolState> pool;

bool Destroyed(const std::unique_ptr<Asset>& asset) { return ObjectTable::Find(asset->Handle()) != asset.get(); }

} // namespace

void AssetPool::Keep(std::unique_ptr<Asset> asset) { pool->live.push_back(std::move(asset)); }

void AssetPool::ReleaseDestroyed() {
    PoolState& state = *pool;
    state.dying.clear();
    if (std::none_of(state.live.begin(), state.live.end(), Destroyed)) return;
    size_t kept = 0;
    for (auto& asset : state.live) {
        if (Destroyed(asset))
            state.dying.push_back(std::move(asset));
        else
            state.live[kept++] = std::move(asset);
    }
    state.live.resize(kept);
}

void AssetPool::ReleaseAll() {
    PoolState& state = *pool;
    state.dying.clear();
    // Clones point at what they were cloned from only through handles, so any order is safe.
    while (!state.live.empty())
        state.live.pop_back();
}

size_t AssetPool::Count() { return pool->live.size(); }

} // namespace engine
