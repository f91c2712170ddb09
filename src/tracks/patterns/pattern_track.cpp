#include "tracks/patterns/pattern_track.h"

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"

namespace octolane {

using engine::Bounds;
using engine::Vector3;

namespace {

int AxisIndex(Axis axis) { return static_cast<int>(axis); }

/// The connector's offset from the block, and the connector gone: a laid block keeps no connectors.
Vector3 TakeConnector(engine::Ref<engine::Transform>& connector, const engine::Transform& block, const char* warning) {
    if (!connector) {
        engine::Log::Warning(warning + block.Object().Name(), &block);
        return {};
    }
    const Vector3 decal = connector->Position() - block.Position();
    connector->SetParent(nullptr);
    engine::Destroy(connector->Object());
    return decal;
}

} // namespace

Bounds PatternInstance::Bounds() const { return Bounds::FromCenterSize(gameObject->GetTransform().Position(), size); }

Vector3 PatternTrack::VectorFromAxis(Axis axis, AxisDirection direction) {
    Vector3 vector;
    vector[AxisIndex(axis)] = direction == AxisDirection::Forward ? 1.0f : -1.0f;
    return vector;
}

Bounds PatternTrack::trackWorldBounds() const {
    const Vector3 head = trackHead ? trackHead->Position() : GetTransform().Position();
    return Bounds::FromCenterSize(head + trackBounds.center, trackBounds.Size());
}

Bounds PatternTrack::ComputeGeneratedPatternsBounds() const {
    if (generatedPatterns.empty()) return {};
    Bounds bounds = generatedPatterns.front().Bounds();
    for (const PatternInstance& instance : generatedPatterns)
        bounds.Encapsulate(instance.Bounds());
    return bounds;
}

void PatternTrack::Clear() {
    generatedPatterns.clear();
    engine::Transform& transform = GetTransform();
    while (transform.ChildCount() > 0)
        engine::DestroyImmediate(transform.GetChild(0).Object());
    const Bounds window = trackWorldBounds();
    const int i = AxisIndex(axis);
    const float nearFace = GrowsForward() ? window.Min()[i] : window.Max()[i];
    Vector3 center = window.center;
    Vector3 size = window.Size();
    center[i] = nearFace + (GrowsForward() ? spacingAtStart : -spacingAtStart);
    size[i] = 0;
    generatedTrackWorldBounds = Bounds::FromCenterSize(center, size);
    generationWorldPosition = center;
}

void PatternTrack::OnFrame() {
    if (!isActive || !trackHead) return;
    Grow();
    RemoveBehind();
    RemoveAhead();
}

bool PatternTrack::FallsShortOfWindow() const {
    const Bounds window = trackWorldBounds();
    const int i = AxisIndex(axis);
    return GrowsForward() ? generatedTrackWorldBounds.Max()[i] < window.Max()[i]
                          : generatedTrackWorldBounds.Min()[i] > window.Min()[i];
}

bool PatternTrack::OutsideWindow(const PatternInstance& instance) const {
    return !trackWorldBounds().Intersects(instance.Bounds());
}

bool PatternTrack::BeyondFarFace(const PatternInstance& instance) const {
    const Bounds window = trackWorldBounds();
    const Bounds block = instance.Bounds();
    const int i = AxisIndex(axis);
    return GrowsForward() ? block.Min()[i] > window.Max()[i] : block.Max()[i] < window.Min()[i];
}

void PatternTrack::Grow() {
    for (int n = 0; n < MaximumBlocksPerFrame && FallsShortOfWindow(); ++n)
        GeneratePattern();
}

void PatternTrack::RemoveBehind() {
    for (int n = 0; n < MaximumBlocksPerFrame && !generatedPatterns.empty(); ++n) {
        const PatternInstance& oldest = generatedPatterns.front();
        if (!OutsideWindow(oldest)) return;
        engine::Destroy(*oldest.gameObject);
        generatedPatterns.erase(generatedPatterns.begin());
    }
}

void PatternTrack::RemoveAhead() {
    for (int n = 0; n < MaximumBlocksPerFrame && !generatedPatterns.empty(); ++n) {
        const PatternInstance newest = generatedPatterns.back();
        // Blocks just laid behind a head that jumped ahead are left to the removal behind, so that the chain still
        // grows toward the head from its last OUT connector.
        if (!OutsideWindow(newest) || !BeyondFarFace(newest)) return;
        engine::Destroy(*newest.gameObject);
        generatedPatterns.pop_back();
        RetreatTo(newest);
    }
}

void PatternTrack::RetreatTo(const PatternInstance& removed) {
    generationWorldPosition = removed.gameObject->GetTransform().Position() + removed.inConnectorWorldDecal;
    const int i = AxisIndex(axis);
    Bounds bounds = generatedTrackWorldBounds;
    Vector3 min = bounds.Min(), max = bounds.Max();
    // Without this the far face would stay where the removed block ended, and the next block would start there.
    if (GrowsForward())
        max[i] = std::max(min[i], generationWorldPosition[i]);
    else
        min[i] = std::min(max[i], generationWorldPosition[i]);
    generatedTrackWorldBounds = Bounds::FromMinMax(min, max);
}

bool PatternTrack::GeneratePattern() {
    PatternTrackBlock* model = blocksProvider ? blocksProvider->PickRandomBlock() : nullptr;
    if (!model) return false;
    PatternInstance instance = InstantiatePattern(*model);
    engine::Transform& placed = instance.gameObject->GetTransform();
    placed.SetPosition(generationWorldPosition - instance.inConnectorWorldDecal);
    generationWorldPosition = placed.Position() + instance.outConnectorWorldDecal;
    generatedTrackWorldBounds.Encapsulate(instance.Bounds());
    return true;
}

PatternInstance PatternTrack::InstantiatePattern(const PatternTrackBlock& model) {
    engine::SceneObject& copy = engine::Instantiate(model.Object(), &GetTransform());
    auto* block = copy.GetComponent<PatternTrackBlock>();
    PatternInstance instance;
    instance.gameObject = &copy;
    instance.size = block->bounds.Size();
    instance.inConnectorWorldDecal =
        TakeConnector(block->inConnector, copy.GetTransform(), "No IN connector on pattern ");
    instance.outConnectorWorldDecal =
        TakeConnector(block->outConnector, copy.GetTransform(), "No OUT connector on pattern ");
    engine::DestroyImmediate(*block);
    copy.SetActive(true);
    generatedPatterns.push_back(instance);
    return instance;
}

REFLECT_STRUCT(PatternInstance) { FIELDS(gameObject, size, inConnectorWorldDecal, outConnectorWorldDecal); }
REFLECT(PatternTrack, engine::Component) {
    FIELDS(isActive, trackHead, trackBounds, blocksProvider, axis, axisDirection, generationWorldPosition,
           generatedPatterns, generatedTrackWorldBounds, spacingAtStart, isDrawingDebug, isDrawingGenerationDebug);
}

} // namespace octolane
