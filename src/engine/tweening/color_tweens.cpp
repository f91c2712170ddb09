/*
 * Lets a tween read and write the colour of an object without knowing its class. Classes register
 * a matcher, a getter and a setter; ValidateTarget looks up the access once, and PrepareForUse and
 * Tick then use it. ValidateTarget must therefore succeed before those two run.
 */
#include "engine/tweening/color_tweens.h"

#include <deque>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Registrations describe classes, as reflection does, so they are made once per process and never change.
std::deque<TweenColorAccess>& Registry() {
    // Built on first use, so other source files can register during static initialisation in any
    // order. A deque leaves its elements in place on push_back, so pointers handed out by AccessOf
    // stay valid.
    static std::deque<TweenColorAccess> registry;
    return registry;
}

const TweenColorAccess* AccessOf(const EngineObject& object) {
    // The first match wins, so for an object that fits two registrations the earlier one decides.
    for (const TweenColorAccess& access : Registry())
        if (access.matches(object)) return &access;
    return nullptr;
}

} // namespace

void TweenColors::Register(TweenColorAccess access) { Registry().push_back(std::move(access)); }

const TweenColorAccess* TweenColors::Find(EngineObject& target, EngineObject*& holder) {
    holder = &target;
    if (const TweenColorAccess* own = AccessOf(target)) return own;
    auto* object = dynamic_cast<SceneObject*>(&target);
    if (!object) return nullptr;
    for (Component* component : object->GetComponents<Component>()) {
        if (const TweenColorAccess* access = AccessOf(*component)) {
            holder = component;
            return access;
        }
    }
    return nullptr;
}

TargetColorTween::TargetColorTween(Color end, bool isRelative, std::string name)
    : TweenProperty(isRelative), givenEnd(end), name(std::move(name)) {}

bool TargetColorTween::ValidateTarget(EngineObject* target) {
    if (!target) return false;
    EngineObject* found = nullptr;
    access = TweenColors::Find(*target, found);
    holder = found;
    return access != nullptr;
}

void TargetColorTween::PrepareForUse() {
    EngineObject* object = holder.Get();
    if (!object) return;
    span = SpanFrom(access->get(*object, name), givenEnd);
}

void TargetColorTween::Tick(float elapsed) {
    // Fetched on each tick, because the holder may have gone since validation.
    EngineObject* object = holder.Get();
    if (!object) return;
    access->set(*object, name, Blend(span, elapsed));
}

} // namespace engine
