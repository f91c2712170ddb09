#pragma once

#include <string>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace octolane {

// Debug settings that load with their scene. The two updateable ones update only when their owner asks.

/// Marks the direction an object looks in.
class DebugLookAt : public UpdateableBehaviour {
public:
    engine::Color color = engine::Color::Blue();
    float timeToLive = 1; ///< Seconds.
    float length = 1;     ///< World units.
    bool frameIndex = false;
    bool angle = false;

    void OnWake() override;

protected:
    void OnUpdate() override {}
};

/// Marks where an object passes.
class DebugPoint : public UpdateableBehaviour {
public:
    float pointSize = 0.125f; ///< World units.
    bool frameIndex = false;
    int frameIndexOffset = 0;
    engine::Color color = engine::Color::Green();
    float timeToLive = 1; ///< Seconds.

    void OnWake() override;

protected:
    void OnUpdate() override {}
};

/// Marks a body whose state the debug tools would show.
class DebugRigidbody : public engine::Component {};

/// A key, with its modifiers, that would call a method by name on a component.
class DebugCallMethodOnKey : public engine::Component {
public:
    bool alt = false;
    bool control = false;
    bool shift = false;
    engine::KeyCode keyCode = engine::KeyCode::None;
    engine::Ref<engine::Component> target;
    std::string methodName;
};

/// Marks where the debug tools would list the analytics events sent.
class AnalyticsLogViewer : public engine::Component {};

/// Records nothing while the game runs: it removes itself, leaving its object, when it wakes.
class HierarchyRecorder : public engine::Component {
public:
    bool record = false;
    engine::Ref<engine::AnimationClip> clip;

    void OnWake() override;
};

} // namespace octolane
