#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace octolane {

/// A component that announces each of its updates, so that other updateable components can follow it.
class UpdateEventProducer : public engine::Component {
public:
    engine::Event<UpdateEventProducer&> Updated;

    /// Raises Updated unless the next raise was silenced; clears the silence in every case.
    virtual void CallOnUpdatedEvent();
    /// Seconds that one update of this producer stands for.
    virtual float UpdateDeltaTime() const = 0;

protected:
    bool SilentNextCallOnUpdatedEvent() const { return silentNextCallOnUpdatedEvent; }
    void SetSilentNextCallOnUpdatedEvent(bool value) { silentNextCallOnUpdatedEvent = value; }

private:
    bool silentNextCallOnUpdatedEvent = false; ///< Skips the next raise of Updated; not saved.
};

} // namespace octolane
