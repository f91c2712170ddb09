#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

/// Something lying on the track that jumps into a free slot of the train when the head car touches it.
class SBK_Harvestable : public engine::Component {
public:
    using Completed = std::function<void(SBK_Harvestable&)>;

    static constexpr float ScaleAboard = 0.65f;
    static constexpr float JumpSeconds = 0.25f;
    static constexpr float JumpHeight = 1;
    static constexpr float PositionNoise = 0.2f; ///< Units a lying item is moved from its authored place.

    virtual void OnHarvested() {}

    void TakeAboard(engine::Transform& parent, engine::Vector3 localPosition, Completed onCompleted = {});
    engine::Routine TakeAboardSequence(engine::Ref<engine::Transform> parent, engine::Vector3 localPosition,
                                       Completed onCompleted);

    void OnWake() override;

    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::Transform> graphic;
    engine::Ref<engine::MeshFilter> graphicMeshFilter; ///< Its mesh dresses the thrown copy.
    bool noisePositionOnAwake = true;
    bool randomRotationOnAwake = true;
};

/// An ore: gold, a gem, or plain ore; its glow faces the camera.
class SBK_Ore : public SBK_Harvestable {
public:
    void OnWake() override;

    engine::Ref<engine::Transform> glow;
};

class SBK_Gold : public SBK_Ore {};
class SBK_Gem : public SBK_Ore {};
/// Worthless; aboard, it takes the place of an ore.
class SBK_Rubbish : public SBK_Harvestable {};

/// Tells the head car which ore it touched.
class SBK_OreTrigger : public engine::Component {
public:
    engine::Ref<SBK_Ore> ore;
};

/// Tells the head car which rubbish it touched.
class SBK_RubbishTrigger : public engine::Component {
public:
    engine::Ref<SBK_Rubbish> rubbish;
};

} // namespace octolane
