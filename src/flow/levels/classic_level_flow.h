#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "flow/levels/level_definition.h"
#include "flow/levels/level_flow.h"
#include "foundation/collections/list_and_array_extensions.h"

namespace octolane {

/// Which of a level's two scenes becomes the active scene.
enum class ActiveSceneOption : int32_t { LevelBaseScene = 0, LevelScene = 1 };

/// How the levels past the end of the cycling list are chosen.
enum class LevelCyclingOption : int32_t { Ordered = 0, Random = 1 };

/// The level flow of a game: levels played once, in order, then levels cycled for ever; each level is "Level Base"
/// and the scene named after its definition. Games derive from it without code of their own, and reflect its fields
/// with DescribeClassicLevelFlow.
template <class TLevelFlow, class TLevelDefinition = LevelDefinition>
class ClassicLevelFlow : public LevelFlowOf<TLevelFlow> {
public:
    using LevelList = std::vector<engine::Ref<TLevelDefinition>>;

    ActiveSceneOption sceneToSetActive = ActiveSceneOption::LevelBaseScene;
    LevelCyclingOption levelsCyclingOption = LevelCyclingOption::Random;
    LevelList nonCyclingLevels; ///< Played once, in order.
    LevelList cyclingLevels;    ///< Follow the others, cycled for ever.

    /// The level being played: the last one found.
    TLevelDefinition* GetLevelDefinition() const { return levelDefinition.Get(); }

    void OnStart() override { levelsSet = {nonCyclingLevels, cyclingLevels}; }

    /// Starts the level of the stored index; past the lists with nothing to cycle, the last level found again.
    void LoadAndStart() override {
        if (this->RefusedWhileLoading()) return;
        engine::Ref<TLevelDefinition> found = LevelAt(this->LevelIndex());
        if (found)
            SetLevelDefinition(found);
        else
            ReportMissingLevel(this->LevelIndex());
        if (!levelDefinition) {
            engine::Log::Error(
                fmt::format("There is no LevelDefinition to start level from. Have you a correct setup in {} ?",
                            engine::TypeOf<TLevelFlow>().Name()),
                this);
            engine::Log::Info("Exiting play mode.");
            return;
        }
        LoadAndStart(*levelDefinition);
    }

    /// Only advances the index; the caller starts the level. While a level is being started the index stays, so that
    /// a repeated request cannot skip a level.
    void NextLevel() override {
        if (this->IsLoading()) {
            engine::Log::Warning("A level is being started; the level index does not advance.", this);
            return;
        }
        this->SetLevelIndex(this->LevelIndex() + 1);
    }

    /// The definition for an index, or an empty Ref when there is none; under Random a new draw each call.
    engine::Ref<TLevelDefinition> LevelAt(int index) const {
        const int pastLists = static_cast<int>(nonCyclingLevels.size() + cyclingLevels.size());
        if (index >= pastLists && cyclingLevels.empty()) return {};
        engine::Ref<TLevelDefinition> result;
        ListAndArrayExtensions::TryGetSubItemAt(levelsSet, index, result, CyclingOf(levelsCyclingOption));
        return result;
    }

protected:
    using LevelFlowOf<TLevelFlow>::LoadAndStart;

    void SetLevelDefinition(engine::Ref<TLevelDefinition> value) { levelDefinition = value; }

    virtual void LoadAndStart(TLevelDefinition& definition) {
        std::string levelScene = definition.Name();
        std::string active =
            sceneToSetActive == ActiveSceneOption::LevelScene ? levelScene : LevelFlowNames::LevelBaseScene;
        LoadAndStart({LevelFlowNames::LevelBaseScene, levelScene}, active);
    }

private:
    friend TLevelFlow;
    ClassicLevelFlow() = default;

    static IndexCyclingOption CyclingOf(LevelCyclingOption option) {
        return option == LevelCyclingOption::Ordered ? IndexCyclingOption::CycleOnLastSet
                                                     : IndexCyclingOption::CycleRandomlyOnLastSet;
    }

    void ReportMissingLevel(int index) const {
        if (cyclingLevels.empty()) engine::Log::Warning("There are no cycling levels defined.", this);
        engine::Log::Error(fmt::format("Unable to get level at index {}", index), this);
    }

    engine::Ref<TLevelDefinition> levelDefinition;
    std::vector<LevelList> levelsSet; ///< nonCyclingLevels then cyclingLevels, joined before the first frame.
};

/// The reflected fields of a level flow, for the reflection block of each game's flow class.
template <class TFlow>
void DescribeClassicLevelFlow(engine::TypeBuilder<TFlow>& type) {
    using Levels = typename TFlow::LevelList;
    type.Field("dontReloadAlreadyLoadedScenes", static_cast<bool TFlow::*>(&TFlow::dontReloadAlreadyLoadedScenes));
    type.Field("sceneToSetActive", static_cast<ActiveSceneOption TFlow::*>(&TFlow::sceneToSetActive));
    type.Field("levelsCyclingOption", static_cast<LevelCyclingOption TFlow::*>(&TFlow::levelsCyclingOption));
    type.Field("nonCyclingLevels", static_cast<Levels TFlow::*>(&TFlow::nonCyclingLevels));
    type.Field("cyclingLevels", static_cast<Levels TFlow::*>(&TFlow::cyclingLevels));
}

} // namespace octolane
