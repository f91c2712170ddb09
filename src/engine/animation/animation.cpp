/*
 * Plays clips by name on one object, keeping a playback state per name. The states are built on
 * first need from the default clip and the clip list, and later calls look them up by name. Each
 * animation stage moves the playing states on, writes their values through one shared set of
 * targets, stops the finished ones and calls clip events last. Enabling joins the stage; disabling
 * leaves it and stops playback.
 */
#include "engine/animation/animation.h"

#include "engine/animation/clip_events.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

REFLECT(Animation, Component) { FIELDS(clip, clips, playAutomatically); }

float AnimationClipState::Length() const { return clip ? clip->Length() : 0.0f; }

// The flag is set before the first AddClip because AddClip calls back into this method; set
// afterwards, the two would recurse without end.
void Animation::EnsureStates() {
    if (statesMade) return;
    statesMade = true;
    if (clip) AddClip(clip);
    for (const Ref<AnimationClip>& listed : clips)
        if (listed) AddClip(listed);
}

AnimatedValues& Animation::Values() {
    if (!values) values = std::make_unique<AnimatedValues>(Object());
    return *values;
}

void Animation::AddClip(Ref<AnimationClip> added, std::string_view name) {
    EnsureStates();
    AnimationClip& source = *added;
    std::string key(name.empty() ? std::string_view(source.Name()) : name);
    AnimationClipState state{key, added};
    state.wrapMode = source.GetWrapMode();
    for (AnimationClipState& existing : states)
        if (existing.name == key) {
            // The same clip added again keeps its time and playing flag; a different clip under
            // the name starts as a fresh, stopped state.
            if (existing.clip != added) existing = state;
            return;
        }
    // Growing the list can move the states, so a pointer from GetState must not be kept across
    // AddClip.
    states.push_back(std::move(state));
}

AnimationClipState* Animation::GetState(std::string_view name) {
    EnsureStates();
    for (AnimationClipState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationClipState* chosen = GetState(name);
    if (!chosen) return false;
    for (AnimationClipState& state : states)
        if (&state != chosen) state.playing = false;
    // The start is counted anew, so that an event at time 0 is called again on a replay.
    if (!chosen->playing) {
        chosen->playing = true;
        chosen->time = 0;
        chosen->eventsFromStart = true;
    }
    return true;
}

bool Animation::Play() {
    AnimationClip* source = clip.Get();
    return source && Play(source->Name());
}

void Animation::Stop() {
    for (AnimationClipState& state : states)
        state.playing = false;
}

void Animation::Stop(std::string_view name) {
    if (AnimationClipState* state = GetState(name)) state->playing = false;
}

bool Animation::IsPlaying() const {
    for (const AnimationClipState& state : states)
        if (state.playing) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const AnimationClipState& state : states)
        if (state.name == name) return state.playing;
    return false;
}

// Windows are collected first and events called last from these copies, so a handler may play,
// stop or add clips without disturbing the loops over the states.
void Animation::Advance(float seconds) {
    struct Passed {
        Ref<AnimationClip> clip;
        WrapMode wrapMode;
        double from, to;
        bool includeFrom;
    };
    std::vector<Passed> passed;
    for (AnimationClipState& state : states) {
        if (!state.playing || !state.clip) continue;
        double before = state.time;
        state.time += static_cast<double>(seconds) * state.speed;
        double length = state.Length();
        // Once ends at the end and ClampForever holds it; the loops go on for ever.
        if (state.wrapMode == WrapMode::Once && state.time >= length) state.time = length;
        passed.push_back({state.clip, state.wrapMode, before, state.time, state.eventsFromStart});
        state.eventsFromStart = false;
    }
    Sample();
    // Stopping waits until after Sample, which skips stopped states. With a length of 1, a step
    // from 0.9 by 0.2 is cut to 1.0, written there, and only then stopped.
    for (AnimationClipState& state : states)
        if (state.playing && state.wrapMode == WrapMode::Once && state.time >= state.Length()) state.playing = false;
    Ref<SceneObject> self(Object());
    for (const Passed& window : passed)
        if (const AnimationClip* source = window.clip.Get(); source && self)
            ClipEvents::Fire(*source, window.wrapMode, *self, window.from, window.to, window.includeFrom);
}

void Animation::Sample() {
    AnimatedValues& written = Values();
    for (const AnimationClipState& state : states) {
        const AnimationClip* source = state.clip.Get();
        if (!state.playing || !source) continue;
        float length = source->Length();
        float clipTime = static_cast<float>(state.time);
        // The state's wrap mode counts here, not the clip's: at 2.5 seconds of a 2 second clip,
        // Loop samples 0.5 and PingPong 1.5.
        if (length > 0 && state.wrapMode == WrapMode::Loop) clipTime = Mathf::Repeat(clipTime, length);
        if (length > 0 && state.wrapMode == WrapMode::PingPong) clipTime = Mathf::PingPong(clipTime, length);
        // Weight 1 replaces, so where two playing clips share a value, the later state in the list
        // wins.
        written.Sample(*source, Mathf::Clamp(clipTime, 0.0f, length), 1.0f);
    }
    written.FinishWrites();
}

void Animation::OnEnable() {
    AnimationStage::Add(*this);
    EnsureStates();
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    AnimationStage::Remove(*this);
    Stop();
}

void Animation::OnAnimationStage() {
    if (IsPlaying()) Advance(static_cast<float>(Time::Delta()));
}

} // namespace engine
