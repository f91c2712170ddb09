#pragma once

#include <vector>

#include "engine/tweening/tween_config.h"
#include "engine/tweening/tween_handle.h"

namespace engine {

class EngineObject;

/// The service that keeps the registered tweens and advances each on its clock. It runs on a host object of its
/// own that survives scene loads; its list belongs to a run. A tween belongs to its target (and its owner, if it
/// has one) and ends silently with it: no completion handler, no error.
class TweenEngine {
public:
    /// A single tween of the config's properties from the target's values when it begins (after its delay, or at
    /// its place in a chain) to the configured ones; it runs from the next update of its clock. The tween takes
    /// over the config's properties, so a config makes one tween.
    static TweenHandle To(EngineObject& target, float duration, TweenConfig& config);
    static TweenHandle To(EngineObject& target, float duration, TweenConfig&& config) {
        return To(target, duration, config);
    }
    /// From the configured values to the target's present ones; unless built paused, the configured values show at
    /// once.
    static TweenHandle From(EngineObject& target, float duration, TweenConfig& config);
    static TweenHandle From(EngineObject& target, float duration, TweenConfig&& config) {
        return From(target, duration, config);
    }
    /// A tween that belongs to no object: it ends only when it completes or is destroyed.
    static TweenHandle Untargeted(float duration, TweenConfig& config);
    static TweenHandle Untargeted(float duration, TweenConfig&& config) { return Untargeted(duration, config); }

    /// Sets a chain or flow playing on its clock.
    static void Register(const TweenHandle& handle);

    /// The registered single tweens of the target, not those inside chains and flows.
    static std::vector<TweenHandle> TweensOf(const EngineObject& target);

    /// Tweens alive now, also those inside chains and flows, the shared empty one aside.
    static size_t LiveCount();

    /// Destroys every registered handle.
    static void KillAll();

    /// Destroys the variable's tween, if any, and empties the variable.
    static void Destroy(TweenHandle& tween);

    /// The one shared handle that operations return when they have nothing to animate: complete from the start.
    static TweenHandle EmptyTween();

    /// Advances the tweens of one clock; the host calls it.
    static void RunPass(TweenUpdateType clock, double seconds);

private:
    static TweenHandle Single(EngineObject* target, float duration, TweenConfig& config, bool isFrom);
};

} // namespace engine
