#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/tweening/tween_handle.h"
#include "tween/records/tween_parameters.h"

namespace octolane {

/// A designer's move of a transform: to, from or by a position, local or world.
struct TranslateTweenParameters : BaseTweenParameters {
    engine::Vector3 position{0, 1, 0}; ///< Target, start or offset.
    bool isLocal = true;
    bool isFrom = false;     ///< From the position to the present one.
    bool isRelative = false; ///< The position is an offset.

    /// A started move, not kept; with no duration a fresh zero-length timer that moves nothing.
    engine::TweenHandle CreateAndStartTween(engine::Transform& target) const;
};

/// The move record that keeps its running move.
struct TranslateTween : TranslateTweenParameters, HeldTween {
    bool completeOnStop = false; ///< An interrupted move first jumps to its end.

    engine::TweenHandle Start(engine::Transform& target);
    /// With completeOnStop, lands a running move on its end at once.
    void Complete();
    void Destroy() { HeldTween::Destroy(false); }
};

/// Out by one move and back to where it began by another.
struct TranslateBounceTween {
    TranslateBounceTween();

    /// The way back always ends where this start found the target. The owner keeps the record; the legs end with it.
    void Start(engine::EngineObject& owner, engine::Transform& newTarget);
    bool IsRunning() const { return bounceIn.IsRunning() || bounceOut.IsRunning(); }
    void Destroy();

    TranslateTween bounceIn;
    TranslateTween bounceOut;
    engine::Ref<engine::Transform> target;
};

/// A jump up along the chosen space's up axis and a fall back, which puts its target back if cut short.
struct BounceTween {
    engine::Space space = engine::Space::Self;
    float delay = 0.0f;         ///< Seconds.
    float jumpHeight = 25.0f;   ///< Units at a factor of 1.
    float jumpDuration = 0.25f; ///< Seconds.
    EaseType jumpEase = EaseType::QuartOut;
    float pause = 0.0f;         ///< Seconds at the top.
    float fallDuration = 0.25f; ///< Seconds.
    EaseType fallEase = EaseType::CubicIn;

    engine::TweenHandle Start(engine::Transform& newTarget, float factor = 1.0f);
    /// Ends a held jump and puts its target back where it began.
    void Destroy();
    bool IsRunning() const { return tween.IsRunning(); }

    engine::TweenHandle tween;
    engine::Ref<engine::Transform> target;
    engine::Vector3 initialPosition;
};

} // namespace octolane
