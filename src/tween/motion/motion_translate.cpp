/*
 * Carries the object along a list of moves as a function of elapsed time, working out the whole
 * offset afresh each update. OnUpdate turns the elapsed time into a cycle number and a time within
 * the cycle, folds and eases that time, then walks the list to find the move it falls in. The
 * offset is added to a position remembered in OnStart, which must therefore run before the first
 * update.
 */
#include "tween/motion/motion_translate.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"

namespace octolane {

MotionTranslate::MotionTranslate() = default;

float MotionTranslate::duration() {
    // A negative value means not summed yet; afterwards the stored sum is returned. Moves of 1 and
    // 3 seconds at a timeScale of 2 give 2 seconds.
    if (_duration >= 0) return _duration;
    float sum = 0;
    for (const Motion& motion : motions)
        sum += motion.duration;
    _duration = sum / timeScale;
    return _duration;
}

float MotionTranslate::totalDuration() { return isPingPong ? duration() * 2 : duration(); }

void MotionTranslate::SetElapsedTime(float value) {
    if (value == elapsedTime) return;
    elapsedTime = value;
    normalizedTime = value / totalDuration();
}

void MotionTranslate::OnWake() { Reawake(); }

void MotionTranslate::Reawake() {
    // Called for its side effect of filling the stored duration.
    duration();
    if (!playAtStart) {
        SetIsActive(false);
    } else if (totalDuration() != 0) {
        SetIsActive(true);
    } else {
        SetIsActive(false);
        engine::Log::Warning("This MotionTranslate has a zero total duration. Setting IsActive to false.", this);
    }
}

void MotionTranslate::OnStart() {
    // Both are kept because the placement is in world space with a worldReference and in local
    // space without one.
    startPosition = GetTransform().Position();
    startLocalPosition = GetTransform().LocalPosition();
}

engine::Vector3 MotionTranslate::AsReferenceVector(engine::Vector3 move) const {
    return worldReference ? worldReference->TransformVector(move) : move;
}

engine::Vector3 MotionTranslate::PathDisplacement() const {
    engine::Vector3 sum;
    for (const Motion& motion : motions)
        sum += AsReferenceVector(motion.move);
    return sum;
}

void MotionTranslate::OnUpdate() {
    float path = duration();
    float total = totalDuration();
    if (total <= 0) return; // a path of no length has nowhere to be
    float previous = elapsedTime;
    elapsedTime += static_cast<float>(engine::Time::Delta());
    float cycleTime = std::fmod(elapsedTime, total);
    int cycle = static_cast<int>(elapsedTime / total);

    // Finds a cycle boundary crossed in this update: with a total of 2, going from 1.9 to 2.1
    // changes the cycle from 0 to 1. The world start then moves on by the path, so the next pass
    // continues from there.
    if (!isPingPong && !isResetingInitialPosition && static_cast<int>(previous / total) != cycle)
        startPosition += PathDisplacement();
    if (cycle != 0 && !isLooping) {
        SetIsActive(false);
        return;
    }
    // Folds the way back of a ping-pong: with a path of 2 and an elapsed time of 7, the cycle time
    // 3 becomes 1. One-way paths never get here, as their total equals the path.
    if (cycleTime >= path) cycleTime = 2 * path - cycleTime;
    // animationEase bends the progress over the whole path and the result is still in seconds;
    // motionsEase below bends each move on its own.
    float eased = path * TweenUtils::GetEased01Value(cycleTime / path, animationEase);

    engine::Vector3 offset;
    bool placed = false;
    for (const Motion& motion : motions) {
        float moveDuration = motion.duration / timeScale;
        // Passed moves count in full and their time is taken off. With moves of 1 and 3 seconds,
        // 2.5 leaves 1.5 after the first and puts the second at half. At zero or more, a move of
        // no duration is also taken here, before the division below.
        if (eased >= moveDuration) {
            offset += motion.move;
            eased -= moveDuration;
            continue;
        }
        offset += motion.move * TweenUtils::GetEased01Value(eased / moveDuration, motionsEase);
        placed = true;
        break;
    }
    // The eased time has used up the whole list, as at the very end of the path or with an ease
    // that overshoots; the object keeps its last position.
    if (!placed) return;

    if (worldReference)
        GetTransform().SetPosition(startPosition + AsReferenceVector(offset));
    else
        GetTransform().SetLocalPosition(startLocalPosition + offset);
}

REFLECT_STRUCT(Motion) { FIELDS(duration, move); }

REFLECT(MotionTranslate, UpdateableBehaviour) {
    FIELDS(playAtStart, isPingPong, isLooping, normalizedTime, timeScale, animationEase, elapsedTime,
           isResetingInitialPosition, worldReference, motionsEase, motions, isDrawingDebug, drawDebugOnSelection);
    METHODS(StartMotion, StopMotion, Reawake);
}

} // namespace octolane
