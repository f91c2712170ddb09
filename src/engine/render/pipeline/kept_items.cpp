#include "engine/render/pipeline/kept_items.h"

#include <algorithm>

#include "engine/render/pipeline/frame_state.h"
#include "engine/render/pipeline/still_items.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

uint64_t KeyOf(ObjectHandle handle) { return static_cast<uint64_t>(handle.generation) << 32 | handle.slot; }

uint64_t VersionOf(const EngineObject& asset, bool isMesh) {
    return isMesh ? static_cast<const Mesh&>(asset).Version() : 0;
}

// Room made when the run starts, so that what play enables for the first time finds it ready.
constexpr size_t ExpectedItems = 2048;    ///< Kept items of every renderer.
constexpr size_t ExpectedChanges = 256;   ///< Renderers changed in one frame.
constexpr size_t ExpectedSettling = 2048; ///< Renderers waiting to settle: every one that moves.
constexpr size_t ExpectedAssets = 256;    ///< Meshes and materials that kept items point at.
constexpr size_t ExpectedUsers = 2048;    ///< Renderers using them, a mesh and a material each.
constexpr size_t SpareLists = 256;        ///< Kept from renderers gone, for the next ones made.
constexpr size_t ExpectedSlots = 8192;    ///< Slots of the object table that a followed transform may hold.

} // namespace

KeptItems::KeptItems() {
    items.reserve(ExpectedItems);
    changed.reserve(ExpectedChanges);
    changing.reserve(ExpectedChanges);
    settling.reserve(ExpectedSettling);
    watched.reserve(ExpectedAssets);
    users.reserve(ExpectedUsers);
    spares.reserve(SpareLists);
    followers.reserve(ExpectedSlots);
}

void KeptItems::Add(DrawItem& item) {
    if (item.keptSlot >= 0) return;
    item.keptSlot = static_cast<int>(items.size());
    items.push_back(&item);
    layers |= 1u << item.layer;
}

void KeptItems::Remove(DrawItem& item) {
    resting.Remove(item);
    if (item.keptSlot < 0) return;
    DrawItem* last = items.back();
    items[static_cast<size_t>(item.keptSlot)] = last;
    last->keptSlot = item.keptSlot;
    items.pop_back();
    item.keptSlot = -1;
}

void KeptItems::Rest(DrawItem& item) {
    if (item.keptSlot < 0 || !CullCells::Fits(item)) return;
    Remove(item);
    resting.Add(item);
}

void KeptItems::Stir(DrawItem& item) {
    if (item.restCell < 0) return;
    resting.Remove(item);
    Add(item);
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
    resting.Tighten();
}

void KeptItems::LookAtAssets() {
    for (Watched& asset : watched) {
        const EngineObject* found = ObjectTable::Find(asset.asset);
        const uint64_t version = found ? VersionOf(*found, asset.isMesh) : 0;
        if (found && version == asset.version) continue;
        asset.version = version;
        for (int user = asset.firstUser; user >= 0; user = users[static_cast<size_t>(user)].next)
            Changed(*users[static_cast<size_t>(user)].renderer);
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
    for (const Use& use : uses)
        RemoveUse(use);
    uses.clear();
}

std::vector<KeptItems::Watched>::iterator KeptItems::Find(uint64_t key) {
    return std::lower_bound(watched.begin(), watched.end(), key,
                            [](const Watched& asset, uint64_t wanted) { return asset.key < wanted; });
}

void KeptItems::AddUse(Renderer& renderer, std::vector<Use>& uses, const EngineObject& asset, bool isMesh) {
    const uint64_t key = KeyOf(asset.Handle());
    auto at = Find(key);
    if (at == watched.end() || at->key != key)
        at = watched.insert(at, {key, asset.Handle(), isMesh, VersionOf(asset, isMesh), -1});
    int user = freeUser;
    if (user >= 0) {
        freeUser = users[static_cast<size_t>(user)].next;
    } else {
        user = static_cast<int>(users.size());
        users.emplace_back();
    }
    users[static_cast<size_t>(user)] = {&renderer, -1, at->firstUser};
    if (at->firstUser >= 0) users[static_cast<size_t>(at->firstUser)].previous = user;
    at->firstUser = user;
    uses.push_back({asset.Handle(), user});
}

void KeptItems::RemoveUse(const Use& use) {
    auto at = Find(KeyOf(use.asset));
    if (at == watched.end() || at->asset != use.asset) return;
    User& user = users[static_cast<size_t>(use.user)];
    if (user.previous >= 0)
        users[static_cast<size_t>(user.previous)].next = user.next;
    else
        at->firstUser = user.next;
    if (user.next >= 0) users[static_cast<size_t>(user.next)].previous = user.previous;
    user = {nullptr, -1, freeUser};
    freeUser = use.user;
    if (at->firstUser < 0) watched.erase(at);
}

void KeptItems::Lend(Lists& lists, size_t slots) {
    if (lists.items.capacity() > 0) return;
    if (!spares.empty()) {
        lists = std::move(spares.back());
        spares.pop_back();
    }
    // A mesh and a material for each slot.
    lists.items.reserve(slots);
    lists.materials.reserve(slots);
    lists.uses.reserve(slots + 1);
}

void KeptItems::TakeBack(Lists& lists) {
    ClearUses(lists.uses);
    lists.items.clear();
    lists.materials.clear();
    // No more than the room made for them: the rest goes, so that a level that unloads gives its memory back.
    if (lists.items.capacity() == 0 || spares.size() >= SpareLists) return;
    spares.push_back(std::move(lists));
    lists = {};
}

void KeptItems::Settle(Renderer& renderer) {
    if (renderer.settleQueued) return;
    renderer.settleQueued = true;
    settling.push_back({renderer, FrameState::Get().frameNumber + StillItems::StillFrames});
}

void KeptItems::SettleWaiting() {
    const uint64_t now = FrameState::Get().frameNumber;
    size_t waiting = 0;
    for (Waiting& entry : settling) {
        // What moves every frame would answer no every frame: it is asked again once it could have stood still.
        if (now < entry.askAt) {
            settling[waiting++] = entry;
            continue;
        }
        Renderer* renderer = entry.renderer.Get();
        if (!renderer) continue;
        if (renderer->ActiveSlot() >= 0 && !renderer->SettleItems()) {
            settling[waiting++] = {entry.renderer, now + StillItems::StillFrames};
            continue;
        }
        renderer->settleQueued = false;
    }
    settling.resize(waiting);
}

void KeptItems::Follow(MeshRenderer& renderer) {
    const size_t slot = renderer.GetTransform().Handle().slot;
    if (slot >= followers.size()) followers.resize(std::max(slot + 1, followers.size() * 2), nullptr);
    for (const MeshRenderer* follower = followers[slot]; follower; follower = follower->nextFollower)
        if (follower == &renderer) return;
    renderer.nextFollower = followers[slot];
    followers[slot] = &renderer;
}

void KeptItems::StopFollowing(MeshRenderer& renderer) {
    const size_t slot = renderer.GetTransform().Handle().slot;
    if (slot >= followers.size()) return;
    for (MeshRenderer** link = &followers[slot]; *link; link = &(*link)->nextFollower) {
        if (*link != &renderer) continue;
        *link = renderer.nextFollower;
        break;
    }
    renderer.nextFollower = nullptr;
}

void KeptItems::TransformChanged(Transform& transform) {
    // Heard for every tracked transform that moves, often several times a frame: its followers are found by its slot,
    // with no look at the object's components.
    const std::vector<MeshRenderer*>& followers = FrameState::Get().keptItems.followers;
    const size_t slot = transform.Handle().slot;
    if (slot >= followers.size()) return;
    for (MeshRenderer* renderer = followers[slot]; renderer; renderer = renderer->nextFollower)
        renderer->MarkChanged();
}

} // namespace engine
