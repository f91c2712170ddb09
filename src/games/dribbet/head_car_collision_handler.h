#pragma once

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace octolane {

class DBT_PlayerHeadCar;

/// Hooks the waiting cars that the head car touches onto the convoy and seats the passengers it touches. It sits on
/// the head car's trigger, so that each touch arrives once.
class DBT_PlayerHeadCarCollisionHandler : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<DBT_PlayerHeadCar> playerHeadCar;
};

} // namespace octolane
