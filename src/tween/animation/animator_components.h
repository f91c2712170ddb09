#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace octolane {

/// Puts the values its object's animator drives back to their defaults whenever it is disabled.
class Animator_WriteDefaultValuesOnDisable : public engine::Component {
public:
    void OnWake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Animator> animator;
};

/// Plays a state, sets a trigger, or both, on its object's animator before its first frame.
class PlayAnimationOnStart : public engine::Component {
public:
    void OnStart() override;

    bool playAtStart = true;
    std::string stateName;   ///< Played when not empty.
    std::string triggerName; ///< Set when not empty.
};

/// Hears the exit of animator states for a component of the animator's object.
class IAnimationStateListener {
public:
    virtual ~IAnimationStateListener() = default;
    virtual void OnStateExit(int stateHash) = 0;
};

/// Put on states of a controller: tells the first IAnimationStateListener of the animator's object which state was
/// left.
class ListenAnimationState : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

} // namespace octolane
