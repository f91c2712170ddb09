#include "games/sabrik/run/game.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/render/scene/mesh_filter.h"
#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/train/queueable_car.h"

namespace octolane {
namespace {
constexpr int CopiesOfEachThrowable = 6; ///< More than a level throws of one kind before its finish; more are made.
} // namespace

const engine::Template& SBK_Game::ThrowableFor(const SBK_Harvestable& harvestable) const {
    if (dynamic_cast<const SBK_Gold*>(&harvestable)) return *throwableGoldPrefab;
    if (dynamic_cast<const SBK_Rubbish*>(&harvestable)) return *throwableRubbishPrefab;
    return *throwableGemPrefab;
}

// Made as each level starts, into the level, which takes them and what was thrown away with it.
void SBK_Game::GameStateChanged(GameState state) {
    if (state != GameState::StartPlaying) return;
    unthrown.clear();
    for (const engine::Ref<engine::Template>& throwable :
         {throwableGemPrefab, throwableGoldPrefab, throwableRubbishPrefab})
        MakeCopies(throwable.Get());
}

void SBK_Game::MakeCopies(const engine::Template* throwable) {
    if (!throwable) return;
    UnthrownCopies& made = unthrown.emplace_back();
    made.throwable = throwable;
    for (int k = 0; k < CopiesOfEachThrowable; ++k) {
        // Made awake, so that the lists of bodies and renderers have room for it when it is thrown.
        engine::SceneObject& copy = throwable->Instantiate();
        copy.SetActive(false);
        made.copies.emplace_back(copy);
    }
}

engine::SceneObject& SBK_Game::TakeCopy(const engine::Template& throwable) {
    auto kept = std::find_if(unthrown.begin(), unthrown.end(),
                             [&](const UnthrownCopies& each) { return each.throwable == &throwable; });
    while (kept != unthrown.end() && !kept->copies.empty()) {
        engine::Ref<engine::SceneObject> copy = kept->copies.back();
        kept->copies.pop_back();
        if (copy) return *copy;
    }
    return throwable.Instantiate();
}

engine::SceneObject& SBK_Game::Throw(const engine::Template& throwable, const SBK_Harvestable& harvestable,
                                     engine::Vector3 velocity) {
    const engine::Transform& model = *harvestable.graphic;
    engine::SceneObject& thrown = TakeCopy(throwable);
    thrown.GetTransform().SetPositionAndRotation(model.Position(), model.Rotation());
    thrown.SetActive(true);
    thrown.GetComponentInChildren<engine::Rigidbody>()->SetVelocity(velocity);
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
