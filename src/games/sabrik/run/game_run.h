#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "flow/counters/int_counter.h"

namespace octolane {

/// The counters of one run of the mine train.
class SBK_GameRun : public SceneSingleton<SBK_GameRun> {
public:
    engine::Ref<IntCounter> goldCounter;
    engine::Ref<IntCounter> gemCounter;
    engine::Ref<IntCounter> goldPlusGemsCounter; ///< Paid out by the claim.
    engine::Ref<IntCounter> rubbishCounter;
};

} // namespace octolane
