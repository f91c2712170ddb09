/*
 * Stores curves and events, and answers how long a clip lasts and which clip time belongs to a
 * playing time. The length is derived from the content at each call, so edits show at once in
 * WrapTime and in the players. Events added by code are inserted in order, while a sorted view
 * serves lists that were loaded in another order.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT_ENUM(WrapMode, Once, Loop, PingPong, ClampForever);
REFLECT_STRUCT(CurveBinding) { FIELDS(path, component, field, curve); }
REFLECT_STRUCT(AnimationEvent) { FIELDS(time, functionName, stringParameter, floatParameter, intParameter); }
REFLECT(AnimationClip, Asset) { FIELDS(frameRate, wrapMode, curves, events); }

namespace {

bool EarlierEvent(const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; }

bool SameKey(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
}

} // namespace

// Curves are equal only when their keys match one by one and exactly, with no tolerance for
// rounding.
bool operator==(const CurveBinding& a, const CurveBinding& b) {
    auto keysA = a.curve.Keys(), keysB = b.curve.Keys();
    return a.path == b.path && a.component == b.component && a.field == b.field &&
           std::equal(keysA.begin(), keysA.end(), keysB.begin(), keysB.end(), SameKey);
}

AnimationClip& AnimationClip::Create(std::string_view name) {
    AnimationClip& clip = AssetPool::Adopt(std::make_unique<AnimationClip>());
    clip.SetName(name);
    return clip;
}

// Takes each curve's last key as its latest. Events count too: curves ending at 1.0 with an event
// at 1.5 give 1.5, and an empty clip gives 0.
float AnimationClip::Length() const {
    float length = 0.0f;
    for (const CurveBinding& binding : curves)
        if (!binding.curve.Keys().empty()) length = std::max(length, binding.curve.Keys().back().time);
    for (const AnimationEvent& event : events)
        length = std::max(length, event.time);
    return length;
}

// Path, component and field together identify a curve, so a second call with the same three
// replaces it in place.
void AnimationClip::SetCurve(std::string_view path, std::string_view component, std::string_view field, Curve curve) {
    for (CurveBinding& binding : curves) {
        if (binding.path == path && binding.component == component && binding.field == field) {
            binding.curve = std::move(curve);
            return;
        }
    }
    curves.push_back({std::string(path), std::string(component), std::string(field), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // The search relies on the list already being in time order. Passing the event by std::move is
    // only a cast, so the search still reads it intact.
    events.insert(std::upper_bound(events.begin(), events.end(), event, EarlierEvent), std::move(event));
}

// The pointers lead into the clip's own list and are invalid once an event is added.
std::vector<const AnimationEvent*> AnimationClip::EventsInOrder() const {
    std::vector<const AnimationEvent*> ordered;
    ordered.reserve(events.size());
    for (const AnimationEvent& event : events)
        ordered.push_back(&event);
    // Pointers into one vector order by address as the events were listed, which keeps equal times in their order.
    std::sort(ordered.begin(), ordered.end(),
              [](auto* a, auto* b) { return a->time != b->time ? a->time < b->time : a < b; });
    return ordered;
}

float AnimationClip::WrapTime(float time) const {
    float length = Length();
    // A clip without length has only time 0, and Repeat and PingPong need a positive length.
    if (length <= 0.0f) return 0.0f;
    switch (wrapMode) {
    case WrapMode::Loop: return Mathf::Repeat(time, length);
    case WrapMode::PingPong: return Mathf::PingPong(time, length);
    case WrapMode::Once:
    case WrapMode::ClampForever: break;
    }
    return Mathf::Clamp(time, 0.0f, length);
}

} // namespace engine
