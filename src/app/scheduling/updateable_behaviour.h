#pragma once

#include <functional>

#include "app/scheduling/update_event_producer.h"
#include "app/scheduling/update_mode.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace octolane {

/// The base of every component that does per-frame work: it registers its ApplyUpdate with the one source of ticks
/// that its mode names (a phase scheduler, a routine of its own, another producer's Updated, or its owner), runs
/// OnUpdate on each tick and then announces the update.
class UpdateableBehaviour : public UpdateEventProducer {
public:
    /// One update: OnUpdate and then Updated, only while enabled, active in the hierarchy and switched on.
    void ApplyUpdate();
    /// The handler of a followed producer's Updated.
    void OnUpdatableUpdate(UpdateEventProducer& producer);

    UpdateMode GetUpdateMode() const { return updateMode; }
    void SetUpdateMode(UpdateMode value);
    UpdateEventProducer* Updateable() const { return updateable.Get(); }
    void SetUpdateable(UpdateEventProducer* value);

    /// Whether updating is switched on; switching registers or unregisters, enabled or not.
    virtual bool IsActive() const { return _isActive; }
    virtual void SetIsActive(bool value);

    float UpdateDeltaTime() const override;

    bool IsRegistered() const { return isRegistered; }

    /// Inspector predicates: which settings the current mode uses.
    bool updateTimeInterval_visibility() const { return updateMode == UpdateMode::TimeInterval; }
    bool updateable_visibility() const { return updateMode == UpdateMode::UpdateableUpdate; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// The subclass's work of one update.
    virtual void OnUpdate() = 0;

    // What each update tests comes first, beside the producer's own fields.
    bool _isActive = true;
    UpdateMode updateMode = UpdateMode::Update;

public:
    float updateTimeInterval = 1; ///< Seconds of scaled game time between updates in TimeInterval mode.

protected:
    engine::Ref<UpdateEventProducer> updateable; ///< The producer followed in UpdateableUpdate mode.

    void RegisterUpdateMethod();
    void UnregisterUpdateMethod();

private:
    REFLECT_FRIEND(UpdateableBehaviour);

    void ChangeSetting(const std::function<void()>& change);
    void ComputeFixedDeltaTime();
    void StartLoop();
    bool IsRoutineMode() const;

    engine::Routine YieldUpdateLoop();
    engine::Routine TimeIntervalLoop(float interval);
    engine::Routine EndOfFrameLoop();

    float fixedDeltaTime = 0; ///< Seconds; the step time taken at registration for the modes that keep one.
    engine::RoutineHandle updateCoroutine;
    bool isRegistered = false;
};

} // namespace octolane
