#pragma once

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace octolane {

class DBT_QueueCar;

/// Someone waiting by the road for a seat in the convoy.
class DBT_Passenger : public engine::Component {
public:
    void TakeAboard(DBT_QueueCar& queueCar);

    engine::Ref<engine::Collider> trigger;
};

/// Tells the head car which passenger it touched.
class DBT_PassengerTrigger : public engine::Component {
public:
    engine::Ref<DBT_Passenger> passenger;
};

} // namespace octolane
