/*
 * Keeps the convoy as a singly linked list that starts at the head car and grows at its tail.
 * QueueTo appends a waiting car and places its two followers on the head car's recorded trail
 * according to its index. Passengers enter through the head car, which walks the list and hands
 * them to the first car with a free seat.
 */
#include "games/dribbet/convoy_car.h"

#include <stdexcept>

#include "games/dribbet/passenger.h"
#include "tracks/ghosts/follow_ghost_record.h"
#include "tracks/ghosts/ghost_recorder_based_on_distance.h"

namespace octolane {

DBT_BaseQueueableCar& DBT_BaseQueueableCar::GetLastCarOfQueue(int& indexInQueue) {
    // The count restarts here, so the caller's value is ignored. From a head car with two cars
    // behind it, the result is the second of them and 2. The walk ends only if the links never
    // form a loop.
    indexInQueue = 0;
    DBT_BaseQueueableCar* car = this;
    for (; car->nextQueueCar; car = car->nextQueueCar.Get())
        ++indexInQueue;
    return *car;
}

DBT_BaseQueueableCar* DBT_BaseQueueableCar::GetFirstQueuedCarHavingSpace() {
    // The search includes the starting car, but a head car reports no space, so from there it
    // effectively begins one car back.
    for (DBT_BaseQueueableCar* car = this; car; car = car->nextQueueCar.Get())
        if (car->HaveFreeSpace()) return car;
    return nullptr;
}

void DBT_PlayerHeadCar::TakeLoadAboard(DBT_Passenger&) { throw std::logic_error("Head car can't take passengers !"); }

bool DBT_PlayerHeadCar::TakePassengerAboard(DBT_Passenger& passenger) {
    DBT_BaseQueueableCar* car = GetFirstQueuedCarHavingSpace();
    // On failure the passenger is left untouched, with its trigger still as it was.
    if (!car) return false;
    car->TakeLoadAboard(passenger);
    return true;
}

// A seat taken in play costs no allocation: each seat has room for its passenger.
void DBT_QueueCar::OnWake() {
    if (!loadSlots) return;
    load.reserve(static_cast<size_t>(loadSlots->ChildCount()));
    for (int seat = 0; seat < loadSlots->ChildCount(); ++seat)
        loadSlots->GetChild(seat).Object().ReserveChildren(1);
}

bool DBT_QueueCar::HaveFreeSpace() const { return static_cast<int>(load.size()) < loadSlots->ChildCount(); }

void DBT_QueueCar::TakeLoadAboard(DBT_Passenger& passenger) {
    passenger.trigger->SetEnabled(false);
    // The load count doubles as the index of the next seat, so the seat is picked before the
    // passenger is added; afterwards it would be one too far. The caller must have checked for a
    // free seat.
    engine::Transform& seat = loadSlots->GetChild(static_cast<int>(load.size()));
    load.emplace_back(passenger);
    engine::Transform& seated = passenger.GetTransform();
    seated.SetParent(&seat, true);
    seated.SetLocalPosition({});
}

void DBT_QueueCar::QueueTo(DBT_PlayerHeadCar& headCar) {
    // A touch that arrives after the car is hooked would link it behind itself.
    if (!trigger->Enabled()) return;
    trigger->SetEnabled(false);
    int last = 0;
    // The call also fills last with the old tail's index, so the new car is last + 1: behind a
    // lone head car, 0 becomes 1.
    headCar.GetLastCarOfQueue(last).nextQueueCar = engine::Ref<DBT_QueueCar>(*this);
    SetFollowingGhostRecord(last + 1, *headCar.ghostRecorder);
}

void DBT_QueueCar::SetFollowingGhostRecord(int indexInQueue, GhostRecorderBasedOnDistance& recorder) {
    const float length = recorder.RecordedLength();
    const float behind = length - CarSpacing * float(indexInQueue);
    physicFollowingGhostRecord->ghostRecorder = engine::Ref<GhostRecorderBasedOnDistance>(recorder);
    // Places are stored as fractions of the length recorded at this moment. With 20 units recorded
    // and index 3, behind is 14, giving 0.7 here and 14.5 / 20 = 0.725 for steering.
    physicFollowingGhostRecord->normalizedPositionOnRecord = behind / length;
    steeringFollowingGhostRecord->ghostRecorder = engine::Ref<GhostRecorderBasedOnDistance>(recorder);
    steeringFollowingGhostRecord->normalizedPositionOnRecord = (behind + SteeringLead) / length;
}

REFLECT(DBT_BaseQueueableCar, engine::Component) { FIELDS(nextQueueCar); }
REFLECT(DBT_PlayerHeadCar, DBT_BaseQueueableCar) { FIELDS(ghostRecorder); }
REFLECT(DBT_QueueCar, DBT_BaseQueueableCar) {
    FIELDS(trigger, physicFollowingGhostRecord, steeringFollowingGhostRecord, loadSlots, load);
}
REFLECT(DBT_QueueCarTrigger, engine::Component) { FIELDS(queueCar); }

} // namespace octolane
