#pragma once

#include <array>
#include <cstdint>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "graphics/colors/color_palette.h"
#include "tracks/following/translation_spring.h"

namespace octolane {

/// Whether a follower aims at a target itself or at a point kept some distance short of it.
enum class FollowMode : int32_t { Position = 0, Distance = 1 };

/// What a follower does on one axis.
enum class AxisFollowMode : int32_t {
    Disabled = 0, ///< Leaves the axis alone.
    Follow = 1,   ///< Moves it by the spring.
    Copy = 2,     ///< Takes the target's coordinate.
};

/// How a follower aims at one of its targets.
struct FollowedSettings {
    FollowMode followMode = FollowMode::Position;
    float weight = 0.0f;        ///< Share in the blend of targets.
    engine::Vector3 offset;     ///< Added to the target's position.
    bool offsetIsLocal = false; ///< The offset is a point in the target's space.
    float distance = 0.0f;      ///< Units kept short of the target in Distance mode.
};

/// Moves an object toward a weighted blend of up to four targets through a distance-driven spring, axis by axis,
/// without parenting it to any of them.
class FollowGameObject : public UpdateableBehaviour {
public:
    /// Where the follower works.
    enum class FollowSpace : int32_t {
        Position = 0,      ///< The world position.
        Velocity = 1,      ///< The body's velocity.
        LocalPosition = 2, ///< The position in the parent's space.
    };

    /// The move of one update, in units, and the update's seconds.
    engine::Event<engine::Vector3, float> OnFollow;

    engine::Vector3 TargetPosition() const;
    engine::Vector3 PrimaryPosition() const { return GetPosition(*primary, primarySettings); }
    engine::Vector3 GetPosition(const engine::Transform& followed, const FollowedSettings& settings) const;

    /// Puts the object on its target at once, on the axes that follow or copy.
    void ResetPosition();
    /// Takes the body of the same object again.
    void Reawake();

    void OnWake() override;
    void OnUpdate() override;

    bool isActiveInEditor = false;
    bool timeScaleIndependant = false; ///< Runs on the real frame time.
    float maxDeltaTimeIteration = 0;   ///< Seconds of the longest spring step; 0 takes the frame in one.
    FollowSpace modifier = FollowSpace::Position;
    AxisFollowMode xAxis = AxisFollowMode::Follow;
    AxisFollowMode yAxis = AxisFollowMode::Follow;
    AxisFollowMode zAxis = AxisFollowMode::Follow;
    engine::Ref<engine::Rigidbody> rigidbody; ///< Driven in Velocity mode; taken from the same object on waking.
    engine::Ref<engine::Transform> primary;
    engine::Ref<engine::Transform> secondary;
    engine::Ref<engine::Transform> third;
    engine::Ref<engine::Transform> fourth;
    FollowedSettings primarySettings;
    FollowedSettings secondarySettings;
    FollowedSettings thirdSettings;
    FollowedSettings fourthSettings;
    TranslationSpring elasticSettingsA;
    bool isDrawingDebug = false;
    bool displayDebugVars = false;
    bool isDrawingElasticFields = false;
    engine::Color debugColor = ColorPalette::yellowOrange;
    engine::Color debugColorElasticField = ColorPalette::yellowOrange;
    int64_t updatedAtFrame = 0; ///< The rendered frame of the last update.

    void OnAuthored() override;

private:
    std::array<AxisFollowMode, 3> Axes() const { return {xAxis, yAxis, zAxis}; }
    bool AnyAxisFollows() const;
    engine::Vector3 Step(engine::Vector3 current, engine::Vector3 target, float deltaTime) const;
    void Apply(engine::Vector3 position, float deltaTime);
};

} // namespace octolane
