#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

/// A piece of a track: what the track moves to place it, and the markers where it begins and ends.
class ITrackBlock {
public:
    virtual ~ITrackBlock() = default;

    /// Called on every built block once all blocks of the track are placed.
    virtual void PostBuild() = 0;
    /// Prepares the block; false leaves it out of the chain.
    virtual bool Build() = 0;
    /// The transform moved to place the block.
    virtual engine::Transform& GetTransform() const = 0;
    /// Where the block begins; nullptr when it offers none.
    virtual engine::Transform* Start() const = 0;
    /// Where it ends, and the next block begins; nullptr when it offers none.
    virtual engine::Transform* End() const = 0;
};

/// A piece of road laid out in the scene with its two markers; games derive blocks that choose their content.
class TrackBlock : public engine::Component, public ITrackBlock {
public:
    bool Build() override { return true; }
    void PostBuild() override {}
    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::Transform* Start() const override { return start.Get(); }
    engine::Transform* End() const override { return end.Get(); }

    engine::Ref<engine::Transform> start; ///< Normally a child, so that it moves with the block.
    engine::Ref<engine::Transform> end;
};

} // namespace octolane
