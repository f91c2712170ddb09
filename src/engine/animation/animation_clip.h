#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/reflection.h"
#include "engine/math/curve.h"

namespace engine {

/// How a clip's time goes on past its end.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

/// One animated value: a float field, or one float of a vector or colour field, of a component on the object at a
/// child path below the animated root.
struct CurveBinding {
    std::string path;      ///< Child names joined by '/' from the root; empty for the root itself.
    std::string component; ///< Reflected class name; "SceneObject" with the field "active" keys activation.
    std::string field;     ///< A field or property, with ".x" (".r", ...) for one part of a vector or colour.
    Curve curve;

    friend bool operator==(const CurveBinding& a, const CurveBinding& b);
};

/// A method called by name on the root's components when the clip's time passes `time`.
struct AnimationEvent {
    float time = 0.0f; ///< Seconds into the clip.
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;

    friend bool operator==(const AnimationEvent&, const AnimationEvent&) = default;
};

/// Keyed curves for reflected fields and named events over time, shared by the animators and clip players that
/// play it.
class AnimationClip : public Asset {
public:
    /// A new, empty clip that the asset pool owns.
    static AnimationClip& Create(std::string_view name = "Clip");

    float Length() const;
    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode value) { wrapMode = value; }
    bool IsLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

    void SetCurve(std::string_view path, std::string_view component, std::string_view field, Curve curve);
    /// Keeps the events in time order; events of equal time keep the order in which they were added.
    void AddEvent(AnimationEvent event);
    /// Events in time order, also when content wrote them in another order.
    std::vector<const AnimationEvent*> EventsInOrder() const;

    const std::vector<CurveBinding>& Curves() const { return curves; }
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// Clip time for a playing time under the wrap mode: Loop repeats, PingPong bounces, the others hold the end.
    float WrapTime(float time) const;

private:
    REFLECT_FRIEND(AnimationClip);

    float frameRate = 60.0f; ///< Samples a second that the clip was authored at; informative.
    WrapMode wrapMode = WrapMode::Once;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEvent> events;
};

} // namespace engine
