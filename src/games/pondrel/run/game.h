#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "flow/hud/plus_ones.h"

namespace octolane {

/// What the raft game spawns for every level.
class PDL_Game : public SceneSingleton<PDL_Game> {
public:
    engine::Ref<engine::Template> drowningRaftPiecePrefab; ///< Left tumbling in the water by a broken piece.
};

/// The "+1" labels of crew members jumping aboard.
class PDL_CrewMemberPlusOnes : public PlusLabels<PDL_CrewMemberPlusOnes> {};

/// The "+N" labels of the pieces that one touch pulled onto the raft.
class PDL_RaftPlusOnes : public PlusLabels<PDL_RaftPlusOnes> {};

} // namespace octolane
