#include "engine/render/pipeline/kept_items.h"

#include "engine/core/reflection.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/pipeline/still_items.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

uint64_t KeyOf(ObjectHandle handle) { return static_cast<uint64_t>(handle.generation) << 32 | handle.slot; }

uint64_t VersionOf(const EngineObject& asset, bool isMesh) {
    return isMesh ? static_cast<const Mesh&>(asset).Version() : 0;
}

} // namespace

void KeptItems::Add(DrawItem& item) {
    if (item.keptSlot >= 0) return;
    item.keptSlot = static_cast<int>(items.size());
    items.push_back(&item);
    layers |= 1u << item.layer;
}

void KeptItems::Remove(DrawItem& item) {
    if (item.keptSlot < 0) return;
    DrawItem* last = items.back();
    items[static_cast<size_t>(item.keptSlot)] = last;
    last->keptSlot = item.keptSlot;
    items.pop_back();
    item.keptSlot = -1;
}

void KeptItems::Changed(Renderer& renderer) {
    if (renderer.refreshQueued) return;
    renderer.refreshQueued = true;
    changed.emplace_back(renderer);
}

void KeptItems::Refresh() {
    refreshed = 0;
    LookAtAssets();
    while (!changed.empty()) {
        changing.swap(changed);
        for (const Ref<Renderer>& ref : changing) {
            Renderer* renderer = ref.Get();
            if (!renderer) continue;
            renderer->refreshQueued = false;
            // One disabled since it changed has dropped its items already.
            if (renderer->ActiveSlot() < 0) continue;
            World::Guard(*renderer, [&] { renderer->RefreshItems(); });
            ++refreshed;
        }
        changing.clear();
    }
    SettleWaiting();
}

void KeptItems::LookAtAssets() {
    for (Watched& asset : watched) {
        const EngineObject* found = ObjectTable::Find(asset.asset);
        const uint64_t version = found ? VersionOf(*found, asset.isMesh) : 0;
        if (found && version == asset.version) continue;
        asset.version = version;
        for (const User& user : asset.users)
            Changed(*user.renderer);
    }
}

void KeptItems::SetUses(Renderer& renderer, std::vector<Use>& uses, const Mesh& mesh,
                        std::span<Material* const> materials) {
    size_t wanted = 1;
    bool same = !uses.empty() && uses[0].asset == mesh.Handle();
    for (const Material* material : materials) {
        if (!material) continue;
        same = same && wanted < uses.size() && uses[wanted].asset == material->Handle();
        ++wanted;
    }
    if (same && wanted == uses.size()) return;
    ClearUses(uses);
    AddUse(renderer, uses, mesh, true);
    for (const Material* material : materials)
        if (material) AddUse(renderer, uses, *material, false);
}

void KeptItems::ClearUses(std::vector<Use>& uses) {
    // Removing one use may move another of the same renderer in its asset's list, which mends it in `uses`: read
    // each afresh.
    for (size_t i = 0; i < uses.size(); ++i)
        RemoveUse(Use(uses[i]));
    uses.clear();
}

void KeptItems::AddUse(Renderer& renderer, std::vector<Use>& uses, const EngineObject& asset, bool isMesh) {
    auto [at, added] = watchedAt.try_emplace(KeyOf(asset.Handle()), watched.size());
    if (added) watched.push_back({asset.Handle(), isMesh, VersionOf(asset, isMesh), {}});
    Watched& entry = watched[at->second];
    uses.push_back({asset.Handle(), entry.users.size()});
    entry.users.push_back({&renderer, &uses});
}

void KeptItems::RemoveUse(const Use& use) {
    auto at = watchedAt.find(KeyOf(use.asset));
    if (at == watchedAt.end()) return;
    const size_t index = at->second;
    std::vector<User>& users = watched[index].users;
    const size_t last = users.size() - 1;
    if (use.user != last) {
        users[use.user] = users[last];
        for (Use& moved : *users[use.user].uses)
            if (moved.asset == use.asset && moved.user == last) {
                moved.user = use.user;
                break;
            }
    }
    users.pop_back();
    if (!users.empty()) return;
    watchedAt.erase(at);
    if (index != watched.size() - 1) {
        watched[index] = std::move(watched.back());
        watchedAt[KeyOf(watched[index].asset)] = index;
    }
    watched.pop_back();
}

void KeptItems::Settle(Renderer& renderer) {
    if (renderer.settleQueued || !StillItems::Merges()) return;
    renderer.settleQueued = true;
    settling.emplace_back(renderer);
}

void KeptItems::SettleWaiting() {
    size_t waiting = 0;
    for (const Ref<Renderer>& ref : settling) {
        Renderer* renderer = ref.Get();
        if (!renderer) continue;
        if (renderer->ActiveSlot() >= 0 && !renderer->SettleItems()) {
            settling[waiting++] = ref;
            continue;
        }
        renderer->settleQueued = false;
    }
    settling.resize(waiting);
}

void KeptItems::TransformChanged(Transform& transform) {
    // Heard for every tracked transform that moves, often several times a frame: the reflected type, cached in each
    // object, tells a renderer at a fraction of the cost of a dynamic cast.
    const TypeInfo& rendererType = TypeOf<Renderer>();
    for (const auto& component : transform.Object().Components())
        if (component->Type().IsA(rendererType)) static_cast<Renderer&>(*component).MarkChanged();
}

} // namespace engine
