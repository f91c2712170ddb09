/*
 * Holds the lists of enabled groups, virtual cameras and brains, and runs them once a frame from a
 * hook on the camera stage. Components add themselves when enabled and remove themselves when
 * disabled. Advance walks copies of the lists, while the public accessors hand out plain pointers
 * gathered from the lists themselves.
 */
#include "engine/cameras/camera_stage.h"

#include <algorithm>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/target_group.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Adding a member twice keeps its first place. One that is removed and added again goes to the
// end, which decides between virtual cameras of equal priority.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& member) {
    if (std::find(list.begin(), list.end(), Ref<T>(member)) == list.end()) list.emplace_back(member);
}

/// Calls the visit on every live member of the list as it stood, copied into `visiting`, so that a member may enable
/// or disable others.
template <class T, class F>
void Visit(const std::vector<Ref<T>>& list, std::vector<Ref<T>>& visiting, F&& visit) {
    // Walking the list itself would break if a visit added or removed a member. A member added
    // during the pass waits for the next frame; one removed during it is still visited unless it
    // has been destroyed. Assigning into a kept vector reuses its memory.
    visiting.assign(list.begin(), list.end());
    for (const Ref<T>& ref : visiting)
        if (T* member = ref.Get()) World::Guard(*member, [&] { visit(*member); });
}

struct CameraLists {
    std::vector<Ref<TargetGroup>> groups;
    std::vector<Ref<VirtualCamera>> cameras;
    std::vector<Ref<CameraBrain>> brains;
    // What a frame walks, kept for its room: the stage runs every frame.
    std::vector<Ref<TargetGroup>> visitedGroups;
    std::vector<Ref<VirtualCamera>> visitedCameras;
    std::vector<Ref<CameraBrain>> visitedBrains;
    // Backing store for the accessors, apart from the visited copies, because a brain asks for the
    // virtual cameras while the brains are being walked.
    std::vector<VirtualCamera*> liveCameras;
    std::vector<CameraBrain*> liveBrains;

    CameraLists() {
        World::AddStageHook(Stage::Cameras, [] { Advance(); });
    }

    static void Advance();
};

RunLocal<CameraLists> lists;

void CameraLists::Advance() {
    float delta = static_cast<float>(Time::Delta());
    CameraLists& all = *lists;
    // The order carries the data: groups move first because cameras may follow their transforms,
    // and brains come last because they read the poses the cameras have just stored. Another order
    // would show some of them a frame late.
    Visit(all.groups, all.visitedGroups, [](TargetGroup& group) { group.MoveToCenter(); });
    Visit(all.cameras, all.visitedCameras, [&](VirtualCamera& camera) { camera.UpdateState(delta); });
    Visit(all.brains, all.visitedBrains, [&](CameraBrain& brain) { brain.Drive(delta); });
}

} // namespace

void CameraStage::Add(TargetGroup& group) { AddOnce(lists->groups, group); }
void CameraStage::Remove(TargetGroup& group) { std::erase(lists->groups, Ref<TargetGroup>(group)); }
void CameraStage::Add(VirtualCamera& camera) { AddOnce(lists->cameras, camera); }
void CameraStage::Remove(VirtualCamera& camera) { std::erase(lists->cameras, Ref<VirtualCamera>(camera)); }
void CameraStage::Add(CameraBrain& brain) { AddOnce(lists->brains, brain); }
void CameraStage::Remove(CameraBrain& brain) { std::erase(lists->brains, Ref<CameraBrain>(brain)); }

// Refs to destroyed members are passed over but stay in the list. The result refers to the shared
// vector, so a caller must finish with it before anything asks for the same kind again.
template <class T>
const std::vector<T*>& Live(const std::vector<Ref<T>>& list, std::vector<T*>& live) {
    live.clear();
    for (const Ref<T>& ref : list)
        if (T* member = ref.Get()) live.push_back(member);
    return live;
}

const std::vector<VirtualCamera*>& CameraStage::VirtualCameras() { return Live(lists->cameras, lists->liveCameras); }

const std::vector<CameraBrain*>& CameraStage::Brains() { return Live(lists->brains, lists->liveBrains); }

} // namespace engine
