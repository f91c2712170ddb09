#pragma once

#include <vector>

#include "app/singletons/scene_singleton.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "flow/hud/plus_ones.h"
#include "flow/state/game_state_listener.h"

namespace octolane {

class SBK_HeadCar;
class SBK_Harvestable;

/// What the mine-train game throws and the labels it pops.
class SBK_Game : public GameStateListener<SceneSingleton<SBK_Game>> {
public:
    /// The copy thrown in place of an item that leaves the train or finds no room on it.
    const engine::Template& ThrowableFor(const SBK_Harvestable& harvestable) const;
    /// A copy of the template where the item's model is, dressed in its mesh and flying at the velocity.
    engine::SceneObject& Throw(const engine::Template& throwable, const SBK_Harvestable& harvestable,
                               engine::Vector3 velocity);

    engine::Ref<engine::Template> throwableGemPrefab;
    engine::Ref<engine::Template> throwableGoldPrefab;
    engine::Ref<engine::Template> throwableRubbishPrefab;
    engine::Ref<PlusOnesPool> goldPlusOnes;     ///< Over a loaded gold.
    engine::Ref<PlusOnesPool> gemPlusOnes;      ///< Over any other loaded ore.
    engine::Ref<PlusOnesPool> rubbishMinusOnes; ///< Over an ore knocked off by rubbish.

private:
    /// Copies of a throwable made with the level, inactive until they are thrown, so that throwing makes nothing.
    struct UnthrownCopies {
        const engine::Template* throwable = nullptr;
        std::vector<engine::Ref<engine::SceneObject>> copies;
    };

    void GameStateChanged(GameState state) override;
    void MakeCopies(const engine::Template* throwable);
    engine::SceneObject& TakeCopy(const engine::Template& throwable);

    std::vector<UnthrownCopies> unthrown;
};

/// Where the player's head car is found.
class SBK_PlayerHeadCar : public SceneSingleton<SBK_PlayerHeadCar> {
public:
    engine::Ref<SBK_HeadCar> headCar;
};

} // namespace octolane
