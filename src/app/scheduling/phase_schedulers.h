#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace octolane {

/// Runs the pre-update callbacks once a frame, before the frame callbacks of ordinary components.
class PreUpdateScheduler : public engine::Component {
public:
    engine::Event<> OnUpdate;

    void OnFrame() override;
};

/// Runs the update callbacks among ordinary components' frame callbacks, and the late-update ones in the late phase.
class UpdateScheduler : public engine::Component {
public:
    engine::Event<> OnUpdate;
    engine::Event<> OnLateUpdate;

    void OnFrame() override;
    void OnLateFrame() override;
};

/// Runs the fixed-update callbacks once a physics step, before the update scheduler's.
class FixedUpdateScheduler : public engine::Component {
public:
    engine::Event<> OnFixedUpdate;

    void OnPhysicsStep() override;
};

/// Runs the post-update callbacks once a frame, after the frame callbacks of ordinary components.
class PostUpdateScheduler : public engine::Component {
public:
    engine::Event<> OnUpdate;

    void OnFrame() override;
};

} // namespace octolane
