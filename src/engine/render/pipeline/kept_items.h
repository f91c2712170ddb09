#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/pipeline/cull_cells.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class Transform;

/// The items of the renderers that keep theirs from frame to frame, so that a renderer that stays as it is costs a
/// frame nothing: those that move in one list that each pass reads as it stands, and those that have stood still for
/// a while in cells that a pass tests whole. Such a renderer is told of each change as it
/// happens (its pose or layer through its transform, its mesh, materials and flags through their setters, enabling)
/// and makes its items again before the next pass. The meshes and materials that the items point at are watched
/// here, one look at each a pass, for the refills and destructions that no renderer hears of.
class KeptItems {
public:
    /// A mesh or material that a renderer's items point at, with the renderer's entry among its users.
    struct Use {
        ObjectHandle asset;
        int user = -1;
    };
    /// What one renderer keeps: its items, the material of each slot it draws (empty ones included) and what the
    /// items point at. Given room as the renderer is made, from the lists of renderers gone where there are some, so
    /// that neither a renderer enabled for the first time in play nor one spawned in play, once warm, costs the
    /// heap anything.
    struct Lists {
        std::vector<DrawItem> items;
        std::vector<Material*> materials;
        std::vector<Use> uses;
    };

    KeptItems();

    void Add(DrawItem& item);
    void Remove(DrawItem& item);
    /// Moves a kept item that has stood still into the cells, where it fits there.
    void Rest(DrawItem& item);
    /// Moves a kept item about to move out of the cells.
    void Stir(DrawItem& item);
    /// The kept items that are not in the cells.
    const std::vector<DrawItem*>& Items() const { return items; }
    const CullCells& Resting() const { return resting; }
    /// Every layer that a kept item has been in: a camera that sees all of them takes every item as it stands.
    uint32_t Layers() const { return layers; }

    /// Queues the renderer to make its items again before the next pass: once, however often it changes.
    void Changed(Renderer& renderer);
    /// Brings every kept item up to date: what changed makes its items again, and what has stood still long enough
    /// is merged.
    void Refresh();

    /// Makes the renderer a user of the mesh and the materials (empty slots aside), and of nothing else.
    void SetUses(Renderer& renderer, std::vector<Use>& uses, const Mesh& mesh, std::span<Material* const> materials);
    void ClearUses(std::vector<Use>& uses);

    /// Gives room for the slots to the lists of a renderer just made: a spare's, else new.
    void Lend(Lists& lists, size_t slots);
    /// Takes back the room of a renderer's lists as it goes, emptied of what they watched.
    void TakeBack(Lists& lists);

    /// Renderers that made their items again in the last refresh.
    int Refreshed() const { return refreshed; }

    /// Asks the renderer, until it answers yes, whether its items have stood still long enough to rest in the cells
    /// and merge: first once they could have, then every StillFrames frames.
    void Settle(Renderer& renderer);

    /// Makes the renderer hear of each move of its object's transform, until it stops following it.
    void Follow(MeshRenderer& renderer);
    void StopFollowing(MeshRenderer& renderer);
    /// Hears each change of a transform that a renderer tracks for drawing.
    static void TransformChanged(Transform& transform);

private:
    /// One renderer among the users of one asset, linked to the asset's other users; a free entry links to the next
    /// free one.
    struct User {
        Renderer* renderer = nullptr;
        int previous = -1;
        int next = -1;
    };
    struct Watched {
        uint64_t key = 0; ///< Of its handle, by which the list is sorted.
        ObjectHandle asset;
        bool isMesh = false;
        uint64_t version = 0; ///< The mesh's version when last looked at.
        int firstUser = -1;
    };

    std::vector<Watched>::iterator Find(uint64_t key);
    void AddUse(Renderer& renderer, std::vector<Use>& uses, const EngineObject& asset, bool isMesh);
    void RemoveUse(const Use& use);
    /// Queues the users of each mesh refilled and of each asset gone since the last look.
    void LookAtAssets();
    void SettleWaiting();

    std::vector<DrawItem*> items;
    CullCells resting;
    uint32_t layers = 0;
    std::vector<Ref<Renderer>> changed;
    std::vector<Ref<Renderer>> changing; ///< The queue being worked through, while changes may queue more.
    std::vector<Watched> watched;
    std::vector<User> users;
    int freeUser = -1; ///< The first free entry of `users`; -1 for none.
    std::vector<Lists> spares;
    /// A renderer waiting to settle, and the frame from which it is asked.
    struct Waiting {
        Ref<Renderer> renderer;
        uint64_t askAt = 0;
    };
    std::vector<Waiting> settling;
    /// The first renderer that follows each transform, by the transform's slot in the object table; the others on
    /// the same object follow on from it.
    std::vector<MeshRenderer*> followers;
    int refreshed = 0;
};

} // namespace engine
