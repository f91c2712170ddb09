#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

class DBT_Passenger;
class DBT_QueueCar;
class FollowGhostRecord;
class GhostRecorderBasedOnDistance;

/// One car of the convoy, and the link to the car behind it.
class DBT_BaseQueueableCar : public engine::Component {
public:
    virtual bool HaveFreeSpace() const = 0;
    virtual void TakeLoadAboard(DBT_Passenger& passenger) = 0;

    /// The last car of the convoy from this one, with the steps to it (0 when this car is the last).
    DBT_BaseQueueableCar& GetLastCarOfQueue(int& indexInQueue);
    /// From this car backwards, the first car with a free seat, or nullptr.
    DBT_BaseQueueableCar* GetFirstQueuedCarHavingSpace();

    engine::Ref<DBT_QueueCar> nextQueueCar; ///< The car behind; none for the last one.
};

/// The car the player drives; it records its trail for the convoy and carries nobody.
class DBT_PlayerHeadCar : public DBT_BaseQueueableCar {
public:
    bool HaveFreeSpace() const override { return false; }
    /// Always fails: the head car has no seats.
    void TakeLoadAboard(DBT_Passenger& passenger) override;
    /// Seats the passenger in the first car of the convoy with a free seat; false when every seat is taken.
    bool TakePassengerAboard(DBT_Passenger& passenger);

    engine::Ref<GhostRecorderBasedOnDistance> ghostRecorder;
};

/// A car waiting by the road: touched, it hooks onto the end of the convoy and retraces the head car's trail, two
/// units behind the car before it.
class DBT_QueueCar : public DBT_BaseQueueableCar {
public:
    static constexpr float CarSpacing = 2;      ///< Units of trail between two cars.
    static constexpr float SteeringLead = 0.5f; ///< Units of trail the heading point runs ahead.

    void OnWake() override;
    bool HaveFreeSpace() const override;
    void TakeLoadAboard(DBT_Passenger& passenger) override;
    void QueueTo(DBT_PlayerHeadCar& headCar);
    /// Puts both followers at place k of the recorder's trail; they move there at their next update.
    void SetFollowingGhostRecord(int indexInQueue, GhostRecorderBasedOnDistance& recorder);
    const std::vector<engine::Ref<DBT_Passenger>>& Load() const { return load; }

    engine::Ref<engine::Collider> trigger; ///< Hooks the car on; off once it is hooked.
    engine::Ref<FollowGhostRecord> physicFollowingGhostRecord;
    engine::Ref<FollowGhostRecord> steeringFollowingGhostRecord;
    engine::Ref<engine::Transform> loadSlots; ///< Its children are the seats, in order.

private:
    REFLECT_FRIEND(DBT_QueueCar);

    std::vector<engine::Ref<DBT_Passenger>> load; ///< In seat order.
};

/// Tells the head car which waiting car it touched.
class DBT_QueueCarTrigger : public engine::Component {
public:
    engine::Ref<DBT_QueueCar> queueCar;
};

} // namespace octolane
