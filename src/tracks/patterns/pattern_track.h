#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "foundation/vectors/axes.h"
#include "tracks/patterns/pattern_block_provider.h"

namespace octolane {

/// One block laid by an endless track.
struct PatternInstance {
    engine::Ref<engine::SceneObject> gameObject;
    engine::Vector3 size;                   ///< The template's bounds size.
    engine::Vector3 inConnectorWorldDecal;  ///< IN connector minus block position, when the copy was made.
    engine::Vector3 outConnectorWorldDecal; ///< OUT connector minus block position, when the copy was made.

    engine::Bounds Bounds() const;
};

/// An endless road: keeps the window around a moving head filled with blocks joined IN to OUT, laying new ones ahead
/// and removing those that left the window.
class PatternTrack : public engine::Component {
public:
    /// Blocks made, and removed from each end, in one frame at most: a sudden jump of the head is spread over frames.
    static constexpr int MaximumBlocksPerFrame = 7;

    void Clear();
    /// Lays the next block; false when the provider gave none.
    bool GeneratePattern();
    PatternInstance InstantiatePattern(const PatternTrackBlock& model);
    /// The window around the head, in world space.
    engine::Bounds trackWorldBounds() const;
    engine::Bounds ComputeGeneratedPatternsBounds() const;
    /// The unit vector along the axis, negated for every direction but Forward.
    static engine::Vector3 VectorFromAxis(Axis axis, AxisDirection direction);
    void EditorClear() { Clear(); }
    void EditorUpdate() { OnFrame(); }

    void OnStart() override { Clear(); }
    void OnFrame() override;

    bool isActive = true;
    engine::Ref<engine::Transform> trackHead;
    engine::Bounds trackBounds{{}, {0.5f, 0.5f, 0.5f}}; ///< The window, relative to the head.
    engine::Ref<PatternBlockProvider> blocksProvider;
    Axis axis = Axis::X;
    AxisDirection axisDirection = AxisDirection::Forward;
    engine::Vector3 generationWorldPosition;        ///< Where the next block's IN connector goes.
    std::vector<PatternInstance> generatedPatterns; ///< Oldest first.
    engine::Bounds generatedTrackWorldBounds;
    float spacingAtStart = 0; ///< Units between the window's near face and the first block.
    bool isDrawingDebug = true;
    bool isDrawingGenerationDebug = true;

private:
    bool GrowsForward() const { return axisDirection == AxisDirection::Forward; }
    bool FallsShortOfWindow() const;
    bool OutsideWindow(const PatternInstance& instance) const;
    bool BeyondFarFace(const PatternInstance& instance) const;
    void Grow();
    void RemoveBehind();
    void RemoveAhead();
    /// The chain's far end goes back to where the newest remaining block ends.
    void RetreatTo(const PatternInstance& removed);
};

} // namespace octolane
