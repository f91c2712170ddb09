/*
 * Chooses which throwable stands in for a harvestable and launches a copy of it from where the
 * item's model is. The item itself is left untouched, so hiding or removing it is up to the
 * caller.
 */
#include "games/sabrik/game.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/scene/mesh_filter.h"
#include "games/sabrik/harvestable.h"
#include "games/sabrik/queueable_car.h"

namespace octolane {

const engine::Template& SBK_Game::ThrowableFor(const SBK_Harvestable& harvestable) const {
    if (dynamic_cast<const SBK_Gold*>(&harvestable)) return *throwableGoldPrefab;
    if (dynamic_cast<const SBK_Rubbish*>(&harvestable)) return *throwableRubbishPrefab;
    // Whatever is neither gold nor rubbish falls through to the gem prefab; the prefab chosen must
    // be assigned, as it is dereferenced.
    return *throwableGemPrefab;
}

engine::SceneObject& SBK_Game::Throw(const engine::Template& throwable, const SBK_Harvestable& harvestable,
                                     engine::Vector3 velocity) const {
    const engine::Transform& model = *harvestable.graphic;
    engine::SceneObject& thrown = throwable.Instantiate(model.Position(), model.Rotation());
    thrown.GetComponentInChildren<engine::Rigidbody>()->SetVelocity(velocity);
    // The mesh is shared with the item, not duplicated; if either side has no mesh filter, the
    // copy keeps the prefab's look.
    if (auto* mesh = thrown.GetComponentInChildren<engine::MeshFilter>(); mesh && harvestable.graphicMeshFilter)
        mesh->SetSharedMesh(harvestable.graphicMeshFilter->SharedMesh());
    return thrown;
}

REFLECT(SBK_Game, engine::Component) {
    FIELDS(throwableGemPrefab, throwableGoldPrefab, throwableRubbishPrefab, goldPlusOnes, gemPlusOnes,
           rubbishMinusOnes);
}
REFLECT(SBK_PlayerHeadCar, engine::Component) { FIELDS(headCar); }

} // namespace octolane
