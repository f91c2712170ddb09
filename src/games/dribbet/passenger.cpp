/*
 * Turns a passenger's trigger off on boarding and registers both passenger components for
 * reflection.
 */
#include "games/dribbet/passenger.h"

namespace octolane {

void DBT_Passenger::TakeAboard(DBT_QueueCar&) { trigger->SetEnabled(false); }

REFLECT(DBT_Passenger, engine::Component) { FIELDS(trigger); }
REFLECT(DBT_PassengerTrigger, engine::Component) { FIELDS(passenger); }

} // namespace octolane
