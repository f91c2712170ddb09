/*
 * Runs a controller's layered state machines for one object. An update steps every layer, choosing
 * transitions from parameters and exit times, then samples the layers from the bottom up into
 * shared values, and finally calls the clip events collected on the way. The controller supplies
 * the states and transitions, while playback positions, parameter values, layer weights and
 * behaviour instances belong to this animator. Layer and state indices are shared between the two,
 * so the runtime layers must be rebuilt whenever the controller is replaced. Nothing steps until
 * Initialize has succeeded.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/animation/clip_events.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

REFLECT_ENUM(AnimatorUpdateMode, Normal, UnscaledTime);
REFLECT(Animator, Component) { FIELDS(controller, speed, fireEvents, updateMode, keepStateOnDisable); }
REFLECT(StateMachineBehaviour, EngineObject) {}

namespace {

/// A state without a clip still takes this long, so that exit times mean something.
constexpr float EmptyStateSeconds = 1.0f;
/// Transitions that one update may pass through in a row, so that a loop of instant transitions cannot hang it.
constexpr int MaximumTransitionsPerUpdate = 8;

std::string_view AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    return "";
}

} // namespace

// A 32-bit FNV-1a hash. The cast to an unsigned byte keeps characters above 127 from being sign
// extended where char is signed. Zero is turned into 1, because a state info with hash 0 stands
// for no state.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    int32_t value = static_cast<int32_t>(hash);
    return value == 0 ? 1 : value;
}

// Accepts the bare state name or "Layer.State". An empty info matches no name.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = Animator::StringToHash(name);
    return shortNameHash != 0 && (hash == shortNameHash || hash == fullPathHash);
}

// Old targets and defaults are forgotten, not written back, and the old behaviours go without an
// OnStateExit call. On an inactive animator the new controller is set up later, by OnEnable or the
// first Play.
void Animator::SetController(Ref<AnimatorController> value) {
    controller = value;
    initialized = false;
    layers.clear();
    if (values) values->Clear();
    if (IsActiveAndEnabled()) Initialize();
}

void Animator::Initialize() {
    AnimatorController* source = controller.Get();
    if (!source) return;
    if (!values) values = std::make_unique<AnimatedValues>(Object());
    parameterValues.clear();
    for (const AnimatorParameter& parameter : source->parameters) {
        ParameterValue value{parameter.name, StringToHash(parameter.name), parameter.type};
        // Int and Float parameters share one float, so conditions compare both alike; whole
        // numbers are exact up to 16777216.
        value.number = parameter.type == AnimatorParameterType::Int ? static_cast<float>(parameter.defaultInt)
                                                                    : parameter.defaultFloat;
        value.flag = parameter.defaultBool;
        parameterValues.push_back(value);
    }
    // Set before ResetLayers, whose OnStateEnter calls may come back through Play; with the flag
    // still false, Play would initialize again from inside. The parameters are filled by then for
    // the same callbacks.
    initialized = true;
    ResetLayers();
}

// Puts every layer back into its default state with new behaviour instances, and leaves the
// parameter values alone. The bottom layer has weight 1 whatever its default weight says.
void Animator::ResetLayers() {
    AnimatorController& source = *controller;
    layers.clear();
    layers.resize(source.layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        const AnimatorLayer& layer = source.layers[i];
        LayerState& state = layers[i];
        state.weight = i == 0 ? 1.0f : layer.defaultWeight;
        state.behaviours.resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s) {
            for (const std::string& name : layer.states[s].behaviours) {
                const TypeInfo* type = TypeRegistry::Find(name);
                std::unique_ptr<EngineObject> made =
                    type && type->IsA<StateMachineBehaviour>() ? type->Create() : nullptr;
                if (!made) {
                    Log::Error(fmt::format("The state {} names {}, which is no state machine behaviour",
                                           layer.states[s].name, name),
                               this);
                    continue;
                }
                // The type check above makes this cast valid, and release hands the ownership to
                // the list.
                state.behaviours[s].emplace_back(static_cast<StateMachineBehaviour*>(made.release()));
            }
        }
        // Falls back to the first state when the default name matches none; -1 marks a layer
        // without states, which StepLayer and Enter skip.
        int first = layer.states.empty() ? -1 : 0;
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].name == layer.defaultState) first = static_cast<int>(s);
        state.current = Playback{first, 0, true};
        Enter(static_cast<int>(i), state.current);
    }
}

// Enabling again restarts the default states unless the state is to be kept; parameters keep their
// values either way.
void Animator::OnEnable() {
    AnimationStage::Add(*this);
    if (!initialized)
        Initialize();
    else if (!keepStateOnDisable)
        ResetLayers();
}

void Animator::OnDisable() { AnimationStage::Remove(*this); }

void Animator::OnAnimationStage() {
    Update(static_cast<float>(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDelta() : Time::Delta()));
}

// Bounds-checked lookup that the other methods build on: any index outside the controller,
// including -1 for no state, gives nullptr.
const AnimatorState* Animator::StateAt(int layer, int state) const {
    const AnimatorController* source = controller.Get();
    if (!source || layer < 0 || state < 0 || static_cast<size_t>(layer) >= source->layers.size()) return nullptr;
    const auto& states = source->layers[static_cast<size_t>(layer)].states;
    return static_cast<size_t>(state) < states.size() ? &states[static_cast<size_t>(state)] : nullptr;
}

// Compares the hash of the bare state name only, so the hash of a full "Layer.State" path finds
// nothing here.
int Animator::FindStateIndex(int layer, int hash) const {
    const AnimatorController* source = controller.Get();
    if (!source || layer < 0 || static_cast<size_t>(layer) >= source->layers.size()) return -1;
    const auto& states = source->layers[static_cast<size_t>(layer)].states;
    for (size_t s = 0; s < states.size(); ++s)
        if (StringToHash(states[s].name) == hash) return static_cast<int>(s);
    return -1;
}

// A state without a clip counts as one second, but a clip that is empty has length 0, so callers
// that divide must check for it.
float Animator::LengthOf(int layer, int state) const {
    const AnimatorState* found = StateAt(layer, state);
    const AnimationClip* clip = found ? found->motion.Get() : nullptr;
    return clip ? clip->Length() : EmptyStateSeconds;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& playback) const {
    const AnimatorState* state = StateAt(layer, playback.state);
    if (!state) return {};
    const AnimationClip* clip = state->motion.Get();
    float length = LengthOf(layer, playback.state);
    AnimatorStateInfo info;
    info.shortNameHash = StringToHash(state->name);
    info.fullPathHash = StringToHash(controller->layers[static_cast<size_t>(layer)].name + "." + state->name);
    info.length = length;
    // Not wrapped: 5 seconds into a 2 second clip gives 2.5, two whole loops and a half. A zero
    // length counts as played through.
    info.normalizedTime = length > 0 ? static_cast<float>(playback.time / length) : 1.0f;
    info.speed = state->speed;
    info.loop = clip && clip->IsLooping();
    return info;
}

// The bottom layer is left out, as its weight stays 1; unknown layers are ignored.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && static_cast<size_t>(layer) < layers.size())
        layers[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    PlayNamed(StringToHash(state), state, layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) { PlayNamed(stateHash, {}, layer, normalizedTime); }

// Switches a layer to a state at once, without blending. A negative layer takes the first layer,
// from the bottom, that has the state. An unknown state is logged and leaves playback as it was.
void Animator::PlayNamed(int stateHash, std::string_view name, int layer, float normalizedTime) {
    if (!initialized) Initialize();
    if (!initialized) {
        Log::Warning("The animator has no controller to play", this);
        return;
    }
    int index = -1;
    if (layer < 0) {
        for (int l = 0; l < LayerCount() && index < 0; ++l) {
            index = FindStateIndex(l, stateHash);
            if (index >= 0) layer = l;
        }
    } else {
        index = FindStateIndex(layer, stateHash);
    }
    if (index < 0) {
        std::string named = name.empty() ? fmt::format("of hash {}", stateHash) : fmt::format("\"{}\"", name);
        Log::Warning(fmt::format("The animator has no state {}", named), this);
        return;
    }
    LayerState& state = layers[static_cast<size_t>(layer)];
    // Negative infinity asks for no particular time: a state already playing outside a transition
    // just goes on, and anything else starts at 0. It must not reach the multiplication below,
    // which turns 0.25 of a 4 second clip into 1.0 second.
    bool fromWhereItIs = std::isinf(normalizedTime) && normalizedTime < 0;
    if (fromWhereItIs && state.current.state == index && !state.inTransition) return;
    // In a transition both states have been entered, so both are left before the new one is
    // entered.
    if (state.inTransition) Exit(layer, state.next);
    Exit(layer, state.current);
    state.inTransition = false;
    state.next = {};
    double time = fromWhereItIs ? 0.0 : static_cast<double>(normalizedTime) * LengthOf(layer, index);
    state.current = Playback{index, time, true};
    Enter(layer, state.current);
}

// All layers step before anything is written, and events come last, so their handlers find the new
// pose in place. Animator speed and state speed multiply: 0.1 seconds at speeds 2 and 0.5 moves a
// state by 0.1.
void Animator::Update(float seconds) {
    if (!initialized) return;
    double step = static_cast<double>(seconds) * speed;
    for (int layer = 0; layer < LayerCount(); ++layer)
        StepLayer(layer, step);
    Sample();
    FirePendingEvents();
}

// Moves one state on and notes the stretch of time passed, for its events. The times are left
// unwrapped. Only the first step after a start includes its own starting point, so an event lying
// on the border of two steps is not called twice.
void Animator::Advance(int layer, Playback& playback, double seconds) {
    const AnimatorState* state = StateAt(layer, playback.state);
    if (!state) return;
    double before = playback.time;
    playback.time += seconds * state->speed;
    if (state->motion) pendingEvents.push_back({state->motion, before, playback.time, playback.eventsFromStart});
    playback.eventsFromStart = false;
}

void Animator::StepLayer(int layer, double seconds) {
    LayerState& state = layers[static_cast<size_t>(layer)];
    if (state.current.state < 0) return;
    // While blending, both states run but no other transition is considered and OnStateUpdate is
    // not called.
    if (state.inTransition) {
        Advance(layer, state.current, seconds);
        Advance(layer, state.next, seconds);
        state.transitionElapsed += seconds;
        if (state.transitionElapsed >= state.transitionDuration) FinishTransition(layer);
        return;
    }
    // The first pass uses up the whole step. A state reached by an instant transition is then
    // advanced by 0 seconds, which still collects an event at its very start and lets its own
    // transitions be tested in the same update.
    double remaining = seconds;
    for (int hop = 0; hop < MaximumTransitionsPerUpdate; ++hop) {
        Playback before = state.current;
        Advance(layer, state.current, remaining);
        remaining = 0;
        const AnimatorTransition* transition = ChooseTransition(layer, before, state.current);
        if (!transition) break;
        BeginTransition(layer, *transition);
        // Still in transition means a blend has begun, which the next updates carry on; an instant
        // one has already finished, so the new state is examined.
        if (state.inTransition) break;
    }
    for (const auto& behaviour : state.behaviours[static_cast<size_t>(state.current.state)]) {
        AnimatorStateInfo info = InfoOf(layer, state.current);
        World::Guard(*this, [&] { behaviour->OnStateUpdate(*this, info, layer); });
    }
}

// All conditions must hold, and an empty list does. An unknown parameter fails the transition.
// Triggers are only read here; BeginTransition lowers them once the transition is really taken.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const ParameterValue* value = FindParameter(StringToHash(condition.parameter));
        if (!value) return false;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = value->flag; break;
        case AnimatorConditionMode::IfNot: holds = !value->flag; break;
        case AnimatorConditionMode::Greater: holds = value->number > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = value->number < condition.threshold; break;
        case AnimatorConditionMode::Equals: holds = value->number == condition.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = value->number != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(int layer, const AnimatorTransition& transition, const Playback& before,
                               const Playback& after) const {
    float length = LengthOf(layer, after.state);
    // Without a length there is no fraction to compute, so the exit time counts as reached.
    if (length <= 0) return true;
    double was = before.time / length;
    double now = after.time / length;
    const AnimatorState* state = StateAt(layer, after.state);
    bool looping = state && state->motion && state->motion->IsLooping();
    if (looping && transition.exitTime < 1.0f) {
        // Once in every cycle, as the state passes the exit time of that cycle.
        double cycle = std::floor(now - transition.exitTime);
        // With exit time 0.75, a step from 1.7 to 1.8 gives cycle 1 and exit 1.75, which lies
        // inside the step. The next step, from 1.8 to 1.9, finds the same 1.75 behind it and
        // fails, so conditions not met at the crossing wait for the next cycle. A negative cycle
        // means the first exit is still ahead. The first step after a start also accepts an exit
        // at or before the starting point.
        double exit = cycle + transition.exitTime;
        return cycle >= 0 && exit <= now && (exit > was || before.eventsFromStart);
    }
    // Clips that do not loop, and exit times of 1 or more, stay reached once passed, so conditions
    // may come true later.
    return now >= transition.exitTime;
}

// The first match in list order wins, and transitions from any state go before the state's own.
// Those need conditions and must lead elsewhere, or they would restart their destination over and
// over. The layer must have a current state, as StepLayer has checked.
const AnimatorTransition* Animator::ChooseTransition(int layer, const Playback& before, const Playback& after) const {
    const AnimatorLayer& source = controller->layers[static_cast<size_t>(layer)];
    const AnimatorState* current = StateAt(layer, after.state);
    for (const AnimatorTransition& transition : source.anyStateTransitions)
        if (!transition.conditions.empty() && transition.destination != current->name && ConditionsHold(transition))
            return &transition;
    for (const AnimatorTransition& transition : current->transitions) {
        // With neither exit time nor conditions there is nothing to set it off, so it is never
        // taken.
        if (!transition.hasExitTime && transition.conditions.empty()) continue;
        if (transition.hasExitTime && !ExitTimeReached(layer, transition, before, after)) continue;
        if (ConditionsHold(transition)) return &transition;
    }
    return nullptr;
}

void Animator::BeginTransition(int layer, const AnimatorTransition& transition) {
    int destination = FindStateIndex(layer, StringToHash(transition.destination));
    // Returns before the triggers are lowered, so a transition that cannot begin does not use them
    // up.
    if (destination < 0) {
        Log::Warning(fmt::format("A transition leads to the missing state {}", transition.destination), this);
        return;
    }
    // Lowers just the triggers this transition names; the typed lookup gives nullptr for
    // parameters of other types.
    for (const AnimatorCondition& condition : transition.conditions)
        if (ParameterValue* value = FindParameter(StringToHash(condition.parameter), AnimatorParameterType::Trigger))
            value->flag = false;
    LayerState& state = layers[static_cast<size_t>(layer)];
    float sourceLength = LengthOf(layer, state.current.state);
    // The offset is a fraction of the destination's length, while a duration that is not fixed is
    // a fraction of the source's: 0.25 from a 2 second state blends for 0.5 seconds.
    state.next = Playback{destination, static_cast<double>(transition.offset) * LengthOf(layer, destination), true};
    state.inTransition = true;
    state.transitionElapsed = 0;
    state.transitionDuration = transition.hasFixedDuration ? transition.duration : transition.duration * sourceLength;
    // The destination is entered while the source still plays; the source's exit follows in
    // FinishTransition, at once when there is no duration.
    Enter(layer, state.next);
    if (state.transitionDuration <= 0) FinishTransition(layer);
}

// The next state becomes current with the time it has already played. Exit runs last, on a copy,
// so its behaviours see the layer settled in the new state.
void Animator::FinishTransition(int layer) {
    LayerState& state = layers[static_cast<size_t>(layer)];
    Playback left = state.current;
    state.current = state.next;
    state.next = {};
    state.inTransition = false;
    Exit(layer, left);
}

// The info is taken once before the loop, so every behaviour of the state is given the same
// values.
void Animator::Enter(int layer, const Playback& playback) {
    if (playback.state < 0) return;
    AnimatorStateInfo info = InfoOf(layer, playback);
    for (const auto& behaviour : layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(playback.state)])
        World::Guard(*this, [&] { behaviour->OnStateEnter(*this, info, layer); });
}

void Animator::Exit(int layer, const Playback& playback) {
    if (playback.state < 0) return;
    AnimatorStateInfo info = InfoOf(layer, playback);
    for (const auto& behaviour : layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(playback.state)])
        World::Guard(*this, [&] { behaviour->OnStateExit(*this, info, layer); });
}

void Animator::Sample() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerState& state = layers[static_cast<size_t>(layer)];
        // A layer without weight writes nothing, yet it has been stepped and its clip events are
        // still called.
        if (state.weight <= 0) continue;
        if (const AnimatorState* current = StateAt(layer, state.current.state); current && current->motion)
            values->Sample(*current->motion, current->motion->WrapTime(static_cast<float>(state.current.time)),
                           state.weight);
        if (!state.inTransition) continue;
        // The source is written at the full layer weight and the destination over it by the share
        // of the blend: 0.1 of 0.4 seconds on a layer of weight 1 lays it over with 0.25. Fading
        // the source as well would let the values below show through.
        float blend = state.transitionDuration > 0
                          ? static_cast<float>(state.transitionElapsed / state.transitionDuration)
                          : 1.0f;
        if (const AnimatorState* next = StateAt(layer, state.next.state); next && next->motion)
            values->Sample(*next->motion, next->motion->WrapTime(static_cast<float>(state.next.time)),
                           state.weight * Mathf::Clamp01(blend));
    }
    values->FinishWrites();
}

void Animator::FirePendingEvents() {
    // The list is taken over before any handler runs, so a handler that updates this animator
    // fills a new list, not the one being walked. It is emptied even with events switched off, so
    // that old ones do not arrive when they are switched on again.
    std::vector<EventWindow> windows;
    windows.swap(pendingEvents);
    if (!fireEvents) return;
    Ref<SceneObject> self(Object());
    for (const EventWindow& window : windows) {
        const AnimationClip* clip = window.clip.Get();
        // Checked for every window, because an earlier handler may have destroyed the object or
        // the clip.
        if (!clip || !self) continue;
        ClipEvents::Fire(*clip, clip->GetWrapMode(), *self, window.from, window.to, window.includeFrom);
    }
}

// During a transition this is still the state being left; the destination is reported by
// GetNextAnimatorStateInfo. An unknown layer gives an empty info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return {};
    return InfoOf(layer, layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return {};
    const LayerState& state = layers[static_cast<size_t>(layer)];
    return state.inTransition ? InfoOf(layer, state.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < layers.size() && layers[static_cast<size_t>(layer)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return {};
    const LayerState& state = layers[static_cast<size_t>(layer)];
    const AnimatorState* current = StateAt(layer, state.current.state);
    if (!current || !current->motion) return {};
    // Falls from 1 to 0 over a transition: 0.1 of 0.4 seconds gives 0.75. The layer's own weight
    // is not included.
    float weight = 1.0f;
    if (state.inTransition && state.transitionDuration > 0)
        weight = 1.0f - Mathf::Clamp01(static_cast<float>(state.transitionElapsed / state.transitionDuration));
    return {AnimatorClipInfo{current->motion, weight}};
}

// A parameter of the right hash but another type counts as not found, which keeps SetFloat from
// writing to an Int.
Animator::ParameterValue* Animator::FindParameter(int hash, AnimatorParameterType type) {
    for (ParameterValue& value : parameterValues)
        if (value.hash == hash) return value.type == type ? &value : nullptr;
    return nullptr;
}

// Looks at the hash alone, so conditions and getters can read any type: GetBool also tells whether
// a trigger is raised.
const Animator::ParameterValue* Animator::FindParameter(int hash) const {
    for (const ParameterValue& value : parameterValues)
        if (value.hash == hash) return &value;
    return nullptr;
}

// Every setter comes through here, so a missing parameter and one of the wrong type are logged
// alike and the write is dropped.
Animator::ParameterValue* Animator::Writable(int hash, AnimatorParameterType type, std::string_view name) {
    if (ParameterValue* found = FindParameter(hash, type)) return found;
    std::string named = name.empty() ? fmt::format("of hash {}", hash) : fmt::format("\"{}\"", name);
    Log::Warning(fmt::format("The animator has no {} parameter {}", AnimatorParameterTypeName(type), named), this);
    return nullptr;
}

// An unknown parameter reads as 0 without a warning, unlike the setters.
float Animator::GetFloat(int hash) const {
    const ParameterValue* value = FindParameter(hash);
    return value ? value->number : 0.0f;
}

bool Animator::GetBool(int hash) const {
    const ParameterValue* value = FindParameter(hash);
    return value && value->flag;
}

void Animator::SetFloat(int hash, float value) {
    if (ParameterValue* found = Writable(hash, AnimatorParameterType::Float, {})) found->number = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* found = Writable(StringToHash(name), AnimatorParameterType::Float, name)) found->number = value;
}

void Animator::SetBool(int hash, bool value) {
    if (ParameterValue* found = Writable(hash, AnimatorParameterType::Bool, {})) found->flag = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* found = Writable(StringToHash(name), AnimatorParameterType::Bool, name)) found->flag = value;
}

// The trigger stays raised over any number of updates until a transition that names it begins,
// ResetTrigger lowers it or the parameters are set up again.
void Animator::SetTrigger(int hash) {
    if (ParameterValue* found = Writable(hash, AnimatorParameterType::Trigger, {})) found->flag = true;
}

void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* found = Writable(StringToHash(name), AnimatorParameterType::Trigger, name)) found->flag = true;
}

void Animator::ResetTrigger(int hash) {
    if (ParameterValue* found = Writable(hash, AnimatorParameterType::Trigger, {})) found->flag = false;
}

void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* found = Writable(StringToHash(name), AnimatorParameterType::Trigger, name)) found->flag = false;
}

// Update does not do this by itself. Before the first successful Initialize there are no values
// and nothing happens.
void Animator::WriteDefaultValues() {
    if (values) values->WriteDefaults();
}

} // namespace engine
