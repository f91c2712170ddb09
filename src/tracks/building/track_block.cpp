/*
 * Registers a block's two marker references as fields with the reflection system.
 */
#include "tracks/building/track_block.h"

namespace octolane {

REFLECT(TrackBlock, engine::Component) { FIELDS(start, end); }

} // namespace octolane
