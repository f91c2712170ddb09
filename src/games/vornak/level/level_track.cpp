/*
 * Builds a level from a list of blocks each time the level state becomes Building. Rebuild clears
 * the track's children, has BlockObject turn each entry into an object, and then moves the blocks
 * so that each one starts where the last ended. Waking logs an error, since Track takes this
 * component's place.
 */
#include "games/vornak/level/level_track.h"

#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "flow/state/level_state_machine.h"
#include "foundation/scene/transform_editing.h"
#include "tracks/building/track_block_lists.h"

namespace octolane {

void deprecated_VNK_LevelTrack::OnValidate() { engine::Log::Warning("This component is deprecated", this); }

void deprecated_VNK_LevelTrack::OnWake() {
    engine::Log::Error("Usage of deprecated VNK_LevelTrack. Please use Track.", this);
    LevelStateMachine::OnStateChanged().Add(this, &deprecated_VNK_LevelTrack::LevelStateChanged);
}

void deprecated_VNK_LevelTrack::OnDestroy() {
    LevelStateMachine::OnStateChanged().Remove(this, &deprecated_VNK_LevelTrack::LevelStateChanged);
}

void deprecated_VNK_LevelTrack::LevelStateChanged(LevelState state) {
    if (state == LevelState::Building) Rebuild();
}

engine::SceneObject* deprecated_VNK_LevelTrack::BlockObject(engine::EngineObject& entry) {
    const engine::SceneObject* model = nullptr;
    if (auto* list = dynamic_cast<AbstractTrackBlockPrefabList*>(&entry)) {
        model = RandomizedPrefabLists::GetRandomBlockPrefab(*list);
    } else if (auto* blockTemplate = dynamic_cast<engine::Template*>(&entry)) {
        model = &blockTemplate->Root();
    } else if (auto* object = dynamic_cast<engine::SceneObject*>(&entry)) {
        // An object with a parent counts as already placed in the scene and is used as it is; one
        // without a parent only serves as a model to copy under the track.
        if (object->Parent()) return object;
        model = object;
    }
    if (!model) return nullptr;
    return &engine::Instantiate(*model, &GetTransform());
}

void deprecated_VNK_LevelTrack::Rebuild() {
    TransformExtensions::DestroyAllChilds(GetTransform());
    // Blocks are gathered first and joined afterwards, so a skipped entry leaves no gap in the
    // chain.
    std::vector<VNK_LevelBlock*> chain;
    for (const engine::Ref<engine::EngineObject>& entry : blocks) {
        if (!entry) continue;
        engine::SceneObject* object = BlockObject(*entry);
        if (!object) {
            engine::Log::Error("Found an object in block list that can't generate block out of it", entry.Get());
            continue;
        }
        auto* block = object->GetComponent<VNK_LevelBlock>();
        if (!block) {
            engine::Log::Error("Unable to find VNK_LevelBlock component on referenced game object in block list",
                               object);
            continue;
        }
        chain.push_back(block);
    }
    engine::Vector3 join = GetTransform().Position();
    for (VNK_LevelBlock* block : chain) {
        engine::Vector3 start = block->Start->Position();
        if (join != start) {
            engine::Transform& moved = block->GetTransform();
            // Moves the whole block by the gap at its start, without turning it. With the join at
            // z = 10 and Start at z = 2, the block shifts by 8; End is read after that, so an End
            // that was at z = 12 puts the next join at 20.
            moved.SetPosition(moved.Position() + (join - start));
        }
        join = block->End->Position();
    }
}

REFLECT(VNK_LevelBlock, engine::Component) { FIELDS(Start, End); }
REFLECT(deprecated_VNK_LevelTrack, engine::Component) {
    FIELDS(blocks);
    METHODS(Rebuild);
}

} // namespace octolane
