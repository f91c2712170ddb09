#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "tracks/building/track_block.h"
#include "tracks/building/track_block_lists.h"

namespace octolane {

/// A holder whose real block is one of its children, the first that is a block.
class TrackBlockFromPopupList : public engine::Component, public ITrackBlock {
public:
    /// The held block, searched for among the children on first read.
    ITrackBlock* block() const;
    void SetBlock(ITrackBlock* value) { _block = value; }

    bool Build() override;
    void PostBuild() override {}
    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::Transform* Start() const override;
    engine::Transform* End() const override;

private:
    mutable engine::Ref<ITrackBlock> _block; ///< Found on first read.
};

/// A holder that, when built, replaces its content by one template drawn from a list's shuffle bag.
class RandomTrackBlock : public engine::Component, public ITrackBlock {
public:
    /// The block of the drawn copy; before a build, the block of the first child.
    ITrackBlock* generated() const;

    bool Build() override;
    void PostBuild() override {}
    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::Transform* Start() const override;
    engine::Transform* End() const override;

    engine::Ref<AbstractTrackBlockPrefabList> prefabList;

private:
    mutable engine::Ref<ITrackBlock> _generated; ///< Taken from the first child on first read.
};

} // namespace octolane
