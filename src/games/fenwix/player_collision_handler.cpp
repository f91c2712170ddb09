/*
 * Links the car's speed to the camera and its trigger contacts to the acceleration controller.
 * Each frame, forward speed sets the field of view and the camera's z offset. A contact either
 * collects a booster, which lights the next reactor and raises the top speeds, or starts the
 * finish launch.
 */
#include "games/fenwix/player_collision_handler.h"

#include "engine/cameras/camera_brain.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/maths/math_util.h"
#include "games/fenwix/finish_zone.h"
#include "games/fenwix/reactor.h"
#include "graphics/cameras/main_camera.h"

namespace octolane {

void FNX_PlayerCollisionHandler::OnStart() { FindVirtualCamera(); }

// Sets both camera references together, and a missing main camera, brain or active camera leaves
// both null. OnFrame repeats the lookup only while no camera is held, so a camera once found is
// kept.
void FNX_PlayerCollisionHandler::FindVirtualCamera() {
    MainCamera* mainCamera = MainCamera::Instance();
    engine::CameraBrain* brain = mainCamera ? mainCamera->GetComponent<engine::CameraBrain>() : nullptr;
    virtualCamera = brain ? brain->ActiveVirtualCamera() : nullptr;
    virtualCameraTransposer = virtualCamera ? virtualCamera->GetComponent<engine::FollowOffset>() : nullptr;
}

void FNX_PlayerCollisionHandler::OnFrame() {
    // A brain chooses what it shows in the camera stage, after the first frame callbacks of a new level.
    if (!virtualCamera) FindVirtualCamera();
    forwardSpeed = vehicleController->ForwardSpeed();
    if (!virtualCamera) return;
    virtualCamera->SetFieldOfView(MathUtil::Interpolate(forwardSpeed, minSpeed, maxSpeed, lowFov, highFov));
    // The whole offset is read first so that x and y survive; only z follows the speed.
    engine::Vector3 offset = virtualCameraTransposer->Offset();
    offset.z = MathUtil::Interpolate(forwardSpeed, minSpeed, maxSpeed, lowZOffset, highZOffset);
    virtualCameraTransposer->SetOffset(offset);
}

void FNX_PlayerCollisionHandler::OnTriggerEnter(engine::Collider& other) {
    if (auto* trigger = other.GetComponent<FNX_ReactorTrigger>()) {
        CollectBooster(*trigger->booster);
        // A booster contact ends here, so one collider never both collects and launches.
        return;
    }
    if (other.GetComponent<FNX_FinishZoneTrigger>()) accelerationController->EnterFinishZone();
}

void FNX_PlayerCollisionHandler::CollectBooster(FNX_Reactor& booster) {
    booster.GetTransform().SetParent(nullptr);
    engine::Destroy(booster.Object());
    // A track with more boosters than the car has reactors still speeds the car up; it only has none left to light.
    if (reactors && collectedReactors < reactors->ChildCount())
        reactors->GetChild(collectedReactors).Object().SetActive(true);
    // The count is also the index of the next reactor to light, so it rises only after the lookup:
    // the third booster lights child 2. It keeps counting past the last reactor.
    ++collectedReactors;
    accelerationController->BoosterTaken();
}

REFLECT(FNX_PlayerCollisionHandler, engine::Component) {
    FIELDS(vehicleController, accelerationController, reactors, collectedReactors, virtualCamera,
           virtualCameraTransposer, forwardSpeed, minSpeed, maxSpeed, lowFov, highFov, lowZOffset, highZOffset);
}

} // namespace octolane
