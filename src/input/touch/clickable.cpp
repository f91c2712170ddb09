/*
 * Forwards the UI's click to OnClick, and builds the waits on Touchable's press state rather than
 * on that event.
 */
#include "input/touch/clickable.h"

#include "app/services/haptic_manager.h"
#include "engine/core/ref.h"

namespace octolane {

REFLECT(Clickable, Touchable) {}

void Clickable::OnPointerClick(engine::PointerEvent&) { OnClick.Raise(); }

engine::Routine Clickable::WaitForPress() {
    co_await WaitForTouchDown();
    HapticManager::Selection();
}

engine::Routine Clickable::WaitForClick() {
    // Held by Ref because this routine reads the object again after each suspension.
    engine::Ref<Clickable> self(*this);
    co_await self->WaitForPress();
    while (self->IsDown())
        co_await engine::NextFrame();
}

} // namespace octolane
