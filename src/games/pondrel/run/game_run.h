#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "flow/counters/int_counter.h"
#include "flow/counters/persistent_int_counter.h"

namespace octolane {

/// Crew members brought ashore in this run, the captain included.
class PDL_GameRunCrewMemberCounter : public GameRunIntCounter {};

/// Raft pieces brought ashore in this run.
class PDL_GameRunRaftCounter : public GameRunIntCounter {};

/// Gems earned in this run: what the claim pays into the total.
class PDL_GameRunGemCounter : public GameRunIntCounter {};

/// The gems kept across launches.
class PDL_GameTotalGemCounter : public PersistentIntCounter {};

/// Where the reward finds the run's counters.
class PDL_GameRun : public SceneSingleton<PDL_GameRun> {
public:
    engine::Ref<PDL_GameRunCrewMemberCounter> crewMemberCounter;
    engine::Ref<PDL_GameRunRaftCounter> raftCounter;
    engine::Ref<PDL_GameRunGemCounter> gemCounter;
};

} // namespace octolane
