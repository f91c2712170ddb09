/*
 * Turns a stretch of playing time into calls of the methods that a clip's events name. Fire lays
 * out the events of one cycle, repeats that layout over the cycles the stretch touches, and passes
 * each event inside it to Call, which looks the method up by name on the receiver's components.
 */
#include "engine/animation/clip_events.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A clip that repeats for ever would otherwise be walked without end by a huge manual step.
constexpr double MaximumCycles = 10000;

struct TimedEvent {
    double time = 0; ///< Seconds into one cycle.
    const AnimationEvent* event = nullptr;
};

// The method's parameter type picks which field of the event is passed; a type that matches none
// of the tests gets the integer.
std::any ArgumentFor(const AnimationEvent& event, const TypeInfo& parameter) {
    if (parameter.Kind() == TypeKind::String) return std::any(event.stringParameter);
    if (&parameter == &TypeOf<AnimationEvent>()) return std::any(event);
    if (parameter.Primitive() == PrimitiveKind::Float || parameter.Primitive() == PrimitiveKind::Double)
        return std::any(event.floatParameter);
    return std::any(event.intParameter);
}

void Call(const AnimationEvent& event, SceneObject& receiver) {
    bool heard = false;
    // The components are held by reference in a copy of the list, since a called method may add or
    // destroy some; those gone by their turn are skipped.
    std::vector<Ref<Component>> components;
    for (const auto& component : receiver.Components())
        components.emplace_back(*component);
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        if (!component) continue;
        const MethodInfo* method = component->Type().FindMethod(event.functionName);
        if (!method || method->Parameters().size() > 1) continue;
        // Set before the call, so a component counts as a receiver however its method ends.
        heard = true;
        World::Guard(*component, [&] {
            if (method->Parameters().empty()) {
                method->Invoke(component, {});
                return;
            }
            std::any argument = ArgumentFor(event, *method->Parameters()[0]);
            method->Invoke(component, std::span<const std::any>(&argument, 1));
        });
    }
    if (!heard) Log::Error(fmt::format("The animation event \"{}\" has no receiver", event.functionName), &receiver);
}

} // namespace

void ClipEvents::Fire(const AnimationClip& clip, WrapMode wrapMode, SceneObject& receiver, double from, double to,
                      bool includeFrom) {
    if (clip.Events().empty() || to < from) return;
    double length = clip.Length();
    std::vector<TimedEvent> cycle;
    for (const AnimationEvent* event : clip.EventsInOrder())
        cycle.push_back({event->time, event});
    double period = length;
    if (wrapMode == WrapMode::PingPong) {
        // Going back, the events come again in reverse order, mirrored about the end.
        for (size_t i = cycle.size(); i-- > 0;)
            if (cycle[i].time < length) cycle.push_back({2 * length - cycle[i].time, cycle[i].event});
        period = 2 * length;
    }
    // An event may destroy the receiver, so this is tested before each call.
    Ref<SceneObject> alive(receiver);
    auto fireWindow = [&](double offset) {
        for (const TimedEvent& timed : cycle) {
            double at = offset + timed.time;
            bool inside = (at > from || (includeFrom && at == from)) && at <= to;
            if (!inside) continue;
            if (!alive) return;
            Call(*timed.event, receiver);
        }
    };
    bool looping = wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong;
    if (!looping || period <= 0) {
        fireWindow(0);
        return;
    }
    // Looping with length 2 and an event at 0.5, going from 1.5 to 4.75 walks cycles 0 to 2: 0.5
    // is already past, 2.5 and 4.5 are called.
    double first = std::floor(from / period);
    double last = std::min(std::floor(to / period), first + MaximumCycles);
    for (double k = first; k <= last; ++k)
        fireWindow(k * period);
}

} // namespace engine
