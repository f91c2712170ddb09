#include "input/touch/touchable.h"

#include "engine/core/ref.h"

namespace octolane {

REFLECT(Touchable, Raycastable) {}

void Touchable::OnPointerDown(engine::PointerEvent&) {
    isDown = true;
    OnTouchDown.Raise();
}

// A press that ended when the area was disabled has been announced already; its late release is not a second end.
void Touchable::OnPointerUp(engine::PointerEvent&) {
    if (isDown) TouchUp();
}

void Touchable::OnDisable() {
    Raycastable::OnDisable();
    if (isDown) TouchUp();
}

void Touchable::TouchUp() {
    isDown = false;
    OnTouchUp.Raise();
}

// The waits hold the receiver by Ref: a receiver destroyed under a waiting routine stops it with an error, instead of
// being read after it is gone.

engine::Routine Touchable::WaitForTouchDown() {
    engine::Ref<Touchable> self(*this);
    while (self->IsDown())
        co_await engine::NextFrame();
    while (!self->IsDown())
        co_await engine::NextFrame();
}

engine::Routine Touchable::WaitForTouchUp() {
    engine::Ref<Touchable> self(*this);
    while (!self->IsDown())
        co_await engine::NextFrame();
    while (self->IsDown())
        co_await engine::NextFrame();
}

} // namespace octolane
