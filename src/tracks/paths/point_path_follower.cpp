/*
 * Advances a clock each frame and places the object at the matching point of its path. The elapsed
 * time becomes a fraction of the duration, is mirrored when running backward, eased, and then used
 * to sample the spline. When a pass ends, a next path takes precedence over looping; otherwise the
 * loop type and count decide whether to turn round, start over or stop.
 */
#include "tracks/paths/point_path_follower.h"

#include <algorithm>

#include "engine/core/time.h"

namespace octolane {

void PointPathFollower::OnStart() {
    if (!path) return;
    Initialize();
    if (isPlaying) UpdatePositionOnPath();
}

void PointPathFollower::Initialize() {
    elapsedTime = std::clamp(elapsedTime, 0.0f, duration);
    spline = path ? &path->Spline() : nullptr;
    // The function is looked up here only, so a changed ease takes effect at the next Initialize.
    easeFunction = engine::Ease::FunctionOf(ease);
    if (!positionTarget) positionTarget = &GetTransform();
    if (orientateOnPath && !orientationTarget) orientationTarget = &GetTransform();
}

void PointPathFollower::ResetWithPath(PointPath* newPath) {
    path = newPath;
    Initialize();
}

void PointPathFollower::OnFrame() {
    if (!isPlaying) return;
    const auto deltaTime = static_cast<float>(engine::Time::Delta());
    // A frame that finds some delay left only counts it down; movement starts on the frame after
    // the delay has run out.
    if (delay > 0)
        delay -= deltaTime;
    else
        SetElapsedTime(elapsedTime + deltaTime);
}

void PointPathFollower::SetElapsedTime(float t) {
    if (t == elapsedTime) return;
    elapsedTime = t;
    if (elapsedTime > duration) EndPass();
    UpdatePositionOnPath();
}

void PointPathFollower::EndPass() {
    // The surplus is kept so the pace stays even: at 2.1 seconds of a 2 second pass, the next one
    // starts at 0.1.
    elapsedTime -= duration;
    if (path && path->nextPath) {
        PointPath* previous = path.Get();
        // Raised before the switch, so listeners still find the old path in this component.
        OnPathChanged.Raise(previous, path->nextPath.Get());
        path = previous->nextPath;
        Initialize();
        return;
    }
    const bool pingPong = loopType == engine::TweenLoopType::PingPong;
    if (pingPong) isPlayingBackward = !isPlayingBackward;
    // The flag has just been flipped, so a ping-pong counts only when a forward run ends. A
    // loopCount of 2 that starts forward therefore runs forward, back and forward again, then
    // stops at the far end.
    const bool passCounts = !pingPong || isPlayingBackward;
    if (loopCount >= 1 && passCounts) --loopCount;
    if (loopCount != 0) return;
    isPlaying = false;
    elapsedTime = duration;
    // The pass that just ended is the one whose end the object keeps.
    if (pingPong) isPlayingBackward = !isPlayingBackward;
}

float PointPathFollower::PathTimeFromElapsedTime() const {
    float x = elapsedTime / duration;
    // Mirrored before easing, so the way back retraces the same eased places: a quarter into it, x
    // is 0.75.
    if (isPlayingBackward) x = 1 - x;
    return easeFunction(x, 0, 1, 1);
}

void PointPathFollower::UpdatePositionOnPath() {
    if (!path || path->Points.empty()) return;
    spline = &path->Spline();
    const float time = PathTimeFromElapsedTime();
    const engine::Vector3 point = isUsingConstantSpeed ? spline->getPointOnPath(time) : spline->getPoint(time);
    GetTransform().SetPosition(positionDecal + point);
    if (orientateOnPath)
        GetTransform().SetRotation(
            spline->getOrientation(time, orientationSegmentLength, !isPlayingBackward, isUsingConstantSpeed));
}

REFLECT(PointPathFollower, engine::Component) {
    FIELDS(path, duration, loopType, elapsedTime, loopCount, delay, isUsingConstantSpeed, isPlaying, isPlayingBackward,
           ease, positionDecal, positionTarget, orientationTarget, orientateOnPath, orientationSegmentLength,
           drawGizmo);
}

} // namespace octolane
