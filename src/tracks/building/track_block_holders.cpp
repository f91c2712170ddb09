/*
 * Stands in for a block that is a child of the holder. The holder's own transform is what gets
 * moved, while the start and end markers are read from the held block through a cached reference.
 * One kind of holder keeps its children; the other replaces them with a drawn template when it
 * builds, so markers read before that belong to the old content.
 */
#include "tracks/building/track_block_holders.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace octolane {

namespace {

// Looks at the first child alone, unlike block(), which goes on to later children.
ITrackBlock* FirstChildBlock(const engine::Transform& holder) {
    return holder.ChildCount() > 0 ? holder.GetChild(0).Object().GetComponent<ITrackBlock>() : nullptr;
}

engine::Transform* StartOf(ITrackBlock* block) { return block ? block->Start() : nullptr; }
engine::Transform* EndOf(ITrackBlock* block) { return block ? block->End() : nullptr; }

} // namespace

ITrackBlock* TrackBlockFromPopupList::block() const {
    if (_block) return _block.Get();
    const engine::Transform& holder = Component::GetTransform();
    for (int i = 0; i < holder.ChildCount() && !_block; ++i)
        _block = holder.GetChild(i).Object().GetComponent<ITrackBlock>();
    return _block.Get();
}

bool TrackBlockFromPopupList::Build() {
    // Drops a block cached earlier in favour of the current first child. If that child is no
    // block, block() searches the others; with no children, a block given through SetBlock stays.
    if (Component::GetTransform().ChildCount() > 0) _block = FirstChildBlock(Component::GetTransform());
    return block() != nullptr;
}

engine::Transform* TrackBlockFromPopupList::Start() const { return StartOf(block()); }
engine::Transform* TrackBlockFromPopupList::End() const { return EndOf(block()); }

ITrackBlock* RandomTrackBlock::generated() const {
    if (!_generated && Component::GetTransform().ChildCount() > 0)
        _generated = FirstChildBlock(Component::GetTransform());
    return _generated.Get();
}

bool RandomTrackBlock::Build() {
    if (!prefabList) {
        engine::Log::Warning("No prefab list defined", this);
        return false;
    }
    engine::Transform& holder = Component::GetTransform();
    // Relies on each child leaving the hierarchy at once; with a deferred destroy the count would
    // not fall and the loop would not end.
    while (holder.ChildCount() > 0)
        engine::DestroyImmediate(holder.GetChild(0).Object());
    _generated = nullptr;
    const engine::SceneObject* drawn = RandomizedPrefabLists::GetRandomBlockPrefab(*prefabList);
    // The old content is already gone here, so a failed draw leaves the holder empty, while a
    // missing list leaves it as it was.
    if (!drawn) {
        engine::Log::Warning(fmt::format("No prefab in list '{}'", prefabList->Name()), prefabList.Get());
        return false;
    }
    _generated = engine::Instantiate(*drawn, &holder).GetComponent<ITrackBlock>();
    return true;
}

engine::Transform* RandomTrackBlock::Start() const { return StartOf(generated()); }
engine::Transform* RandomTrackBlock::End() const { return EndOf(generated()); }

REFLECT(TrackBlockFromPopupList, engine::Component) {}
REFLECT(RandomTrackBlock, engine::Component) { FIELDS(prefabList); }

} // namespace octolane
