#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {

class Material;
class Mesh;
class Renderer;
class Transform;

/// The items of the renderers that keep theirs from frame to frame, in one list that each pass reads as it stands,
/// so that a renderer that stays as it is costs a frame nothing. Such a renderer is told of each change as it
/// happens (its pose or layer through its transform, its mesh, materials and flags through their setters, enabling)
/// and makes its items again before the next pass. The meshes and materials that the items point at are watched
/// here, one look at each a pass, for the refills and destructions that no renderer hears of.
class KeptItems {
public:
    /// A mesh or material that a renderer's items point at, with the renderer's place among its users.
    struct Use {
        ObjectHandle asset;
        size_t user = 0;
    };

    void Add(DrawItem& item);
    void Remove(DrawItem& item);
    const std::vector<DrawItem*>& Items() const { return items; }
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

    /// Renderers that made their items again in the last refresh.
    int Refreshed() const { return refreshed; }

    /// Asks the renderer, once a pass until it answers yes, whether its items have stood still long enough to merge.
    void Settle(Renderer& renderer);

    /// Hears each change of a transform that a renderer tracks for drawing.
    static void TransformChanged(Transform& transform);

private:
    struct User {
        Renderer* renderer = nullptr;
        std::vector<Use>* uses = nullptr; ///< The renderer's own list, to mend when the user moves.
    };
    struct Watched {
        ObjectHandle asset;
        bool isMesh = false;
        uint64_t version = 0; ///< The mesh's version when last looked at.
        std::vector<User> users;
    };

    void AddUse(Renderer& renderer, std::vector<Use>& uses, const EngineObject& asset, bool isMesh);
    void RemoveUse(const Use& use);
    /// Queues the users of each mesh refilled and of each asset gone since the last look.
    void LookAtAssets();
    void SettleWaiting();

    std::vector<DrawItem*> items;
    uint32_t layers = 0;
    std::vector<Ref<Renderer>> changed;
    std::vector<Ref<Renderer>> changing; ///< The queue being worked through, while changes may queue more.
    std::vector<Watched> watched;
    std::unordered_map<uint64_t, size_t> watchedAt; ///< By handle; looked up, never walked.
    std::vector<Ref<Renderer>> settling;
    int refreshed = 0;
};

} // namespace engine
