#include "games/dribbet/head_car_collision_handler.h"

#include "engine/scene/scene_object.h"
#include "flow/state/game_state_machine.h"
#include "games/dribbet/convoy_car.h"
#include "games/dribbet/passenger.h"

namespace octolane {

void DBT_PlayerHeadCarCollisionHandler::OnTriggerEnter(engine::Collider& other) {
    // While a level loads its blocks lie on top of each other at the track's start, until the track is built; what
    // the waiting car overlaps then is not on its way.
    const GameStateMachine* game = GameStateMachine::Instance();
    if (!game || game->State() != GameState::Playing) return;
    engine::SceneObject& touched = other.Object();
    if (auto* car = touched.GetComponent<DBT_QueueCarTrigger>())
        car->queueCar->QueueTo(*playerHeadCar);
    else if (auto* passenger = touched.GetComponent<DBT_PassengerTrigger>())
        playerHeadCar->TakePassengerAboard(*passenger->passenger);
}

REFLECT(DBT_PlayerHeadCarCollisionHandler, engine::Component) { FIELDS(playerHeadCar); }

} // namespace octolane
