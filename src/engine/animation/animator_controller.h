#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"
#include "engine/core/reflection.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A named value that transitions test; a trigger is a bool that stays set until a transition uses it.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    friend bool operator==(const AnimatorParameter&, const AnimatorParameter&) = default;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test of a transition: a bool or trigger is set (If) or not (IfNot), a number is above, below or at a threshold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    friend bool operator==(const AnimatorCondition&, const AnimatorCondition&) = default;
};

/// A way out of a state: taken when all its conditions hold and, with an exit time, once the state has played that
/// far. A transition with neither is never taken.
struct AnimatorTransition {
    std::string destination;
    bool hasExitTime = false;
    float exitTime = 1.0f; ///< Normalised time of the state being left; below 1, once in every loop.
    float duration = 0.0f; ///< Of the blend; seconds, or normalised time of the state left without fixedDuration.
    bool hasFixedDuration = true;
    float offset = 0.0f; ///< Normalised time at which the destination starts.
    std::vector<AnimatorCondition> conditions;

    friend bool operator==(const AnimatorTransition&, const AnimatorTransition&) = default;
};

/// A state of a layer: the clip it plays, at what speed, its ways out and the behaviours that hear its entry and exit.
struct AnimatorState {
    std::string name;
    Ref<AnimationClip> motion;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> behaviours; ///< Classes derived from StateMachineBehaviour, one instance per animator.

    friend bool operator==(const AnimatorState&, const AnimatorState&) = default;
};

/// A state machine of its own, blended over the layers before it by its weight.
struct AnimatorLayer {
    std::string name = "Base Layer";
    float defaultWeight = 1.0f; ///< The first layer always weighs 1.
    std::string defaultState;   ///< The first state when empty.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions; ///< Tested from every state, before the state's own.

    friend bool operator==(const AnimatorLayer&, const AnimatorLayer&) = default;
};

/// The states, transitions and parameters that an animator plays; shared by every animator that uses it.
class AnimatorController : public Asset {
public:
    /// A new controller with no layers, that the asset pool owns.
    static AnimatorController& Create(std::string_view name = "Controller");

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorLayer& AddLayer(std::string_view name);
    AnimatorParameter& AddParameter(std::string_view name, AnimatorParameterType type);
    /// Adds a state to the layer, which must exist.
    AnimatorState& AddState(int layer, std::string_view name, Ref<AnimationClip> motion = {});
    /// The state of that name on the layer, or nullptr.
    AnimatorState* FindState(int layer, std::string_view name);
};

} // namespace engine
