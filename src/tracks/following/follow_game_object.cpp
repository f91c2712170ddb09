/*
 * Runs a follower once per rendered frame. OnUpdate computes the aim point, advances a working
 * position toward it in one or more spring steps, and passes the resulting world position to
 * Apply, which writes it to the transform or turns it into a body velocity. The mode of each axis
 * decides whether the spring, the target or nothing drives it, and Step, Apply and ResetPosition
 * read those modes through the same array. ResetPosition goes around the spring and the event
 * altogether.
 */
#include "tracks/following/follow_game_object.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace octolane {

using engine::Vector3;

void FollowGameObject::OnAuthored() {
    // Default settings carry weight 0, so authoring gives all four targets an equal share.
    for (FollowedSettings* settings : {&primarySettings, &secondarySettings, &thirdSettings, &fourthSettings})
        settings->weight = 1;
}

void FollowGameObject::OnWake() { Reawake(); }

void FollowGameObject::Reawake() { rigidbody = GetComponent<engine::Rigidbody>(); }

Vector3 FollowGameObject::GetPosition(const engine::Transform& followed, const FollowedSettings& settings) const {
    const Vector3 point =
        settings.offsetIsLocal ? followed.TransformPoint(settings.offset) : followed.Position() + settings.offset;
    if (settings.followMode == FollowMode::Position) return point;
    // The aim lies on the line between follower and point, so a follower that is too close backs
    // away: with the point at x = 10 and a distance of 3, the aim is x = 7 from x = 0 and from x =
    // 9 alike.
    return point - (point - GetTransform().Position()).Normalized() * settings.distance;
}

Vector3 FollowGameObject::TargetPosition() const {
    const bool onlyPrimary = primary && !secondary && !third && !fourth;
    // A lone primary target skips the blend, so its weight has no effect.
    if (onlyPrimary) return PrimaryPosition();
    Vector3 sum;
    float weights = 0;
    bool anyTarget = false;
    const std::pair<const engine::Ref<engine::Transform>*, const FollowedSettings*> targets[] = {
        {&primary, &primarySettings},
        {&secondary, &secondarySettings},
        {&third, &thirdSettings},
        {&fourth, &fourthSettings}};
    for (const auto& [followed, settings] : targets) {
        if (!*followed) continue;
        anyTarget = true;
        // Points at x = 0 and x = 8 with weights 1 and 3 sum to 24, and the division by 4 below
        // gives 6.
        sum += GetPosition(**followed, *settings) * settings->weight;
        weights += settings->weight;
    }
    if (!anyTarget) return GetTransform().Position();
    // Weights that already sum to one are a plain blend; the sum is divided only when it would scale the point.
    if (weights != 0 && weights != 1) sum /= weights;
    return sum;
}

bool FollowGameObject::AnyAxisFollows() const {
    for (AxisFollowMode axis : Axes())
        if (axis == AxisFollowMode::Follow) return true;
    return false;
}

Vector3 FollowGameObject::Step(Vector3 current, Vector3 target, float deltaTime) const {
    const auto axes = Axes();
    Vector3 delta = target - current;
    // A disabled axis must not lengthen the gap the spring measures; a copied axis still counts in
    // it.
    for (int i = 0; i < 3; ++i)
        if (axes[i] == AxisFollowMode::Disabled) delta[i] = 0;
    Vector3 displacement = AnyAxisFollows() ? elasticSettingsA.ComputeDisplacement(delta, deltaTime) : Vector3{};
    // The gap caps the step, so a strong pull cannot overshoot: 0.5 units of pull over a gap of
    // 0.2 moves 0.2.
    if (displacement.Magnitude() > delta.Magnitude()) displacement = delta;
    for (int i = 0; i < 3; ++i) {
        if (axes[i] == AxisFollowMode::Copy) current[i] = target[i];
        if (axes[i] == AxisFollowMode::Follow) current[i] += displacement[i];
    }
    return current;
}

void FollowGameObject::OnUpdate() {
    const float deltaTime =
        static_cast<float>(timeScaleIndependant ? engine::Time::UnscaledDelta() : engine::Time::Delta());
    // Apply divides by this time, and leaving before the frame is stamped does not use up the
    // frame's one update.
    if (deltaTime == 0) return;
    const auto frame = static_cast<int64_t>(engine::Time::FrameCount());
    if (updatedAtFrame == frame) return;
    updatedAtFrame = frame;

    engine::Transform& transform = GetTransform();
    engine::Transform* parent = modifier == FollowSpace::LocalPosition ? transform.Parent() : nullptr;
    Vector3 target = TargetPosition();
    Vector3 current = transform.Position();
    if (modifier == FollowSpace::LocalPosition) {
        target = parent ? parent->InverseTransformPoint(target) : target;
        current = transform.LocalPosition();
    }
    // The pull is computed anew from the remaining gap at each step, while the target stays fixed:
    // 0.05 s with a limit of 0.02 runs as 0.02, 0.02 and 0.01.
    for (float remaining = deltaTime; remaining > 0;) {
        const float step =
            maxDeltaTimeIteration != 0 && remaining > maxDeltaTimeIteration ? maxDeltaTimeIteration : remaining;
        current = Step(current, target, step);
        remaining = remaining == step ? 0 : remaining - step;
    }
    // Apply compares and moves in world space.
    if (parent) current = parent->TransformPoint(current);
    Apply(current, deltaTime);
}

void FollowGameObject::Apply(Vector3 position, float deltaTime) {
    engine::Transform& transform = GetTransform();
    const Vector3 move = position - transform.Position();
    // Listeners hear of the move before it is made, so the position is read again afterwards.
    if (!OnFollow.Empty() && move != Vector3{}) OnFollow.Raise(move, deltaTime);
    if (position == transform.Position()) return;
    if (modifier != FollowSpace::Velocity || !rigidbody) {
        transform.SetPosition(position);
        return;
    }
    const auto axes = Axes();
    Vector3 velocity = rigidbody->Velocity();
    // A disabled axis keeps the body's own velocity; elsewhere a move of 0.1 in 0.02 s becomes 5
    // units a second.
    for (int i = 0; i < 3; ++i)
        if (axes[i] != AxisFollowMode::Disabled) velocity[i] = move[i] / deltaTime;
    rigidbody->SetVelocity(velocity);
}

void FollowGameObject::ResetPosition() {
    const auto axes = Axes();
    const Vector3 target = TargetPosition();
    Vector3 position = GetTransform().Position();
    for (int i = 0; i < 3; ++i)
        if (axes[i] != AxisFollowMode::Disabled) position[i] = target[i];
    GetTransform().SetPosition(position);
}

REFLECT_ENUM(FollowMode, Position, Distance)
REFLECT_ENUM(AxisFollowMode, Disabled, Follow, Copy)
using FollowSpace = FollowGameObject::FollowSpace;
REFLECT_ENUM(FollowSpace, Position, Velocity, LocalPosition)
REFLECT_STRUCT(FollowedSettings) { FIELDS(followMode, weight, offset, offsetIsLocal, distance); }
REFLECT(FollowGameObject, UpdateableBehaviour) {
    FIELDS(isActiveInEditor, timeScaleIndependant, maxDeltaTimeIteration, modifier, xAxis, yAxis, zAxis, rigidbody,
           primary, secondary, third, fourth, primarySettings, secondarySettings, thirdSettings, fourthSettings,
           elasticSettingsA, isDrawingDebug, displayDebugVars, isDrawingElasticFields, debugColor,
           debugColorElasticField, updatedAtFrame);
}

} // namespace octolane
