/*
 * Announces updates to followers; the silence is cleared after the raise, so one set by a handler
 * meanwhile does not outlast the call.
 */
#include "app/scheduling/update_event_producer.h"

namespace octolane {

void UpdateEventProducer::CallOnUpdatedEvent() {
    if (!silentNextCallOnUpdatedEvent && !Updated.Empty()) Updated.RaiseUnguarded(*this);
    silentNextCallOnUpdatedEvent = false;
}

REFLECT(UpdateEventProducer, engine::Component) {}

} // namespace octolane
