#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tweening/ease.h"
#include "engine/tweening/tween_types.h"
#include "foundation/maths/tween_utils.h"
#include "tracks/paths/point_path.h"

namespace octolane {

/// Moves an object along a point path over a duration with an ease, looping, ping-ponging or going on to the next
/// path.
class PointPathFollower : public engine::Component {
public:
    /// The path left and the path taken.
    engine::Event<PointPath*, PointPath*> OnPathChanged;

    void Initialize();
    void ResetWithPath(PointPath* newPath);
    void SetElapsedTime(float t);
    void UpdatePositionOnPath();

    float normalizedTime() const { return elapsedTime / duration; }
    /// The eased place on the current path, mirrored while a ping-pong runs back.
    float PathTimeFromElapsedTime() const;

    void OnStart() override;
    void OnFrame() override;

    engine::Ref<PointPath> path;
    float duration = 1; ///< Seconds a pass; must be positive.
    engine::TweenLoopType loopType = engine::TweenLoopType::Loop;
    float elapsedTime = 0; ///< Seconds into the current pass.
    int loopCount = -1;    ///< Passes left; -1 never stops.
    float delay = 0;       ///< Seconds before it moves.
    bool isUsingConstantSpeed = true;
    bool isPlaying = true;
    bool isPlayingBackward = false;
    EaseType ease = EaseType::Linear;
    engine::Vector3 positionDecal; ///< Added to the path's point.
    engine::Ref<engine::Transform> positionTarget;
    engine::Ref<engine::Transform> orientationTarget;
    bool orientateOnPath = false;
    float orientationSegmentLength = 0.05f; ///< Span of path time over which the direction is measured.
    bool drawGizmo = true;

private:
    void EndPass();

    PathSpline* spline = nullptr;                                                     ///< The current path's.
    engine::Ease::Function easeFunction = engine::Ease::FunctionOf(EaseType::Linear); ///< Taken from `ease` on start.
};

} // namespace octolane
