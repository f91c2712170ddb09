#include "games/mirlow/fare/potential_spot.h"

#include "engine/physics/physics.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "games/mirlow/fare/game_state_machine.h"
#include "games/mirlow/names/address_generator.h"
#include "games/mirlow/names/enum_util.h"
#include "graphics/cameras/main_camera.h"

namespace octolane {

constexpr float SightRayHeight = 0.5f;
constexpr float SightRayLength = 50.0f;

const std::string& MRW_PotentialSpot::SpotAddress() const {
    AddressGenerator::GenerateAdress(address);
    return address;
}

std::string MRW_PotentialSpot::SpotName() const {
    return LandmarkUtil::GetRandomBuildingName() + " " + EnumUtil::ToHumanName(landmarkName);
}

void MRW_PotentialSpot::OnWake() {
    address.reserve(AddressGenerator::LongestAddress());
    // A spot that a building hides from the camera would send the player somewhere they cannot see.
    engine::Camera* camera = MainCamera::Instance() ? MainCamera::Instance()->GetCamera() : nullptr;
    if (camera) {
        engine::Vector3 origin = GetTransform().Position() + engine::Vector3{0, SightRayHeight, 0};
        engine::Vector3 towardCamera = -camera->GetTransform().Forward();
        if (engine::Physics::Raycast(origin, towardCamera, SightRayLength, -1, engine::QueryTriggers::Ignore)) {
            Object().SetActive(false);
            return;
        }
    }
    if (clientCharacter) clientCharacter->Object().SetActive(false);
    if (isLandmarkRandom) landmarkName = EnumUtil::GetRandomValue<LandmarkName>();
    // A city opened without the level's base has no fare to offer itself to.
    if (MRW_GameStateMachine* fare = MRW_GameStateMachine::Instance()) fare->DeclareSpot(*this);
}

// The sight test runs while waking, so the scene's buildings must be in the world by then.
REFLECT(MRW_PotentialSpot, engine::Component) {
    FIELDS(isLandmarkRandom, landmarkName, clientCharacter);
    type.Priority(100);
}

} // namespace octolane
