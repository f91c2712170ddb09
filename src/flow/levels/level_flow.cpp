/*
 * Keeps a reference to the current level flow, set as a flow wakes.
 */
#include "flow/levels/level_flow.h"

#include "engine/core/run.h"

namespace octolane {
namespace {
engine::RunLocal<engine::Ref<ILevelFlow>> instance;
} // namespace

ILevelFlow* LevelFlow::Instance() { return instance->Get(); }

void LevelFlow::SetInstance(ILevelFlow* flow) { *instance = engine::Ref<ILevelFlow>(flow); }

void LevelFlow::Release(const ILevelFlow& flow) {
    // A flow destroyed after another took its place must not clear the newer one.
    if (instance->Get() == &flow) *instance = {};
}

} // namespace octolane
