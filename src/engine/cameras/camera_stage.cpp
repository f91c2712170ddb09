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

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& member) {
    if (std::find(list.begin(), list.end(), Ref<T>(member)) == list.end()) list.emplace_back(member);
}

/// Calls the visit on every live member of a copy of the list, so that a member may enable or disable others.
template <class T, class F>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point.
void Visit(std::vector<Ref<T>> list, F&& visit) {
    for (const Ref<T>& ref : list)
        if (T* member = ref.Get()) World::Guard(*member, [&] { visit(*member); });
}

struct CameraLists {
    std::vector<Ref<TargetGroup>> groups;
    std::vector<Ref<VirtualCamera>> cameras;
    std::vector<Ref<CameraBrain>> brains;

    CameraLists() {
        World::AddStageHook(Stage::Cameras, [] { Advance(); });
    }

    static void Advance();
};

RunLocal<CameraLists> lists;

void CameraLists::Advance() {
    float delta = static_cast<float>(Time::Delta());
    Visit(lists->groups, [](TargetGroup& group) { group.MoveToCenter(); });
    Visit(lists->cameras, [&](VirtualCamera& camera) { camera.UpdateState(delta); });
    Visit(lists->brains, [&](CameraBrain& brain) { brain.Drive(delta); });
}

} // namespace

void CameraStage::Add(TargetGroup& group) { AddOnce(lists->groups, group); }
void CameraStage::Remove(TargetGroup& group) { std::erase(lists->groups, Ref<TargetGroup>(group)); }
void CameraStage::Add(VirtualCamera& camera) { AddOnce(lists->cameras, camera); }
void CameraStage::Remove(VirtualCamera& camera) { std::erase(lists->cameras, Ref<VirtualCamera>(camera)); }
void CameraStage::Add(CameraBrain& brain) { AddOnce(lists->brains, brain); }
void CameraStage::Remove(CameraBrain& brain) { std::erase(lists->brains, Ref<CameraBrain>(brain)); }

template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> live;
    for (const Ref<T>& ref : list)
        if (T* member = ref.Get()) live.push_back(member);
    return live;
}

std::vector<VirtualCamera*> CameraStage::VirtualCameras() { return Live(lists->cameras); }

std::vector<CameraBrain*> CameraStage::Brains() { return Live(lists->brains); }

} // namespace engine
