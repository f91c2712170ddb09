#include "tracks/patterns/pattern_track_block.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace octolane {

void PatternTrackBlock::AlignOn(engine::Vector3 position) {
    if (!inConnector) {
        engine::Log::Error("No IN connector defined on " + Object().Name(), this);
        return;
    }
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + position - inConnector->Position());
}

void PatternTrackBlock::AlignOn(const PatternTrackBlock& block) {
    if (!block.outConnector) {
        engine::Log::Error("No OUT connector defined on " + block.Object().Name(), &block);
        return;
    }
    AlignOn(block.outConnector->Position());
}

REFLECT(PatternTrackBlock, engine::Component) { FIELDS(bounds, inConnector, outConnector, drawDebug, debugColor); }

} // namespace octolane
