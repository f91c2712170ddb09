#pragma once

#include "engine/core/engine_object.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

/// Hears an animator enter, play and leave the states that name its class; each animator has its own instance.
class StateMachineBehaviour : public EngineObject {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

} // namespace engine
