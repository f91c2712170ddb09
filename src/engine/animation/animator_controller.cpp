/*
 * Describes the controller's data to reflection and builds the same data in code. A controller
 * comes first, then its layers, then states added by layer index, each appended to a vector.
 * Transitions and default states refer to states by name, so they can be filled in before the
 * state they name has been added.
 */
#include "engine/animation/animator_controller.h"

#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);
REFLECT_STRUCT(AnimatorParameter) { FIELDS(name, type, defaultFloat, defaultInt, defaultBool); }
REFLECT_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);
REFLECT_STRUCT(AnimatorCondition) { FIELDS(mode, parameter, threshold); }
REFLECT_STRUCT(AnimatorTransition) {
    FIELDS(destination, hasExitTime, exitTime, duration, hasFixedDuration, offset, conditions);
}
REFLECT_STRUCT(AnimatorState) { FIELDS(name, motion, speed, transitions, behaviours); }
REFLECT_STRUCT(AnimatorLayer) { FIELDS(name, defaultWeight, defaultState, states, anyStateTransitions); }
REFLECT(AnimatorController, Asset) { FIELDS(parameters, layers); }

AnimatorController& AnimatorController::Create(std::string_view name) {
    AnimatorController& controller = AssetPool::Adopt(std::make_unique<AnimatorController>());
    controller.SetName(name);
    return controller;
}

// The reference points into the vector, so a later AddLayer may move the layers and leave it
// dangling.
AnimatorLayer& AnimatorController::AddLayer(std::string_view name) {
    layers.emplace_back();
    layers.back().name = name;
    return layers.back();
}

AnimatorParameter& AnimatorController::AddParameter(std::string_view name, AnimatorParameterType type) {
    parameters.push_back({std::string(name), type});
    return parameters.back();
}

AnimatorState& AnimatorController::AddState(int layer, std::string_view name, Ref<AnimationClip> motion) {
    AnimatorState state;
    state.name = name;
    state.motion = motion;
    // A missing layer makes at throw std::out_of_range; a negative index turns into a huge size_t
    // and throws too.
    auto& states = layers.at(static_cast<size_t>(layer)).states;
    states.push_back(std::move(state));
    return states.back();
}

// Adding does not check for duplicate names, so the first match in order wins.
AnimatorState* AnimatorController::FindState(int layer, std::string_view name) {
    for (AnimatorState& state : layers.at(static_cast<size_t>(layer)).states)
        if (state.name == name) return &state;
    return nullptr;
}

} // namespace engine
