/*
 * Animates a reflected field in place: ValidateTarget finds the field and keeps the object, then
 * PrepareForUse and Tick reach the storage through Value.
 */
#include "engine/tweening/value_tweens.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {

template <class T>
bool FieldTween<T>::ValidateTarget(EngineObject* target) {
    field = target ? target->Type().FindField(name) : nullptr;
    // The cast in Value relies on this exact match; a field of another type is reported as not
    // found.
    if (field && &field->Type() != &TypeOf<T>()) field = nullptr;
    if (!field) {
        Log::Error("could not find field with name: " + name, target);
        return false;
    }
    object = target;
    return true;
}

template <class T>
T* FieldTween<T>::Value() const {
    EngineObject* target = object.Get();
    // Looked up on each call, so a target that is gone gives null and Tick writes nothing.
    return target ? static_cast<T*>(field->Address(target)) : nullptr;
}

template <class T>
void FieldTween<T>::PrepareForUse() {
    T* value = Value();
    if (!value) {
        Log::Info("could not find property with name: " + name);
        return;
    }
    span = SpanFrom(*value, givenEnd);
}

template <class T>
void FieldTween<T>::Tick(float elapsed) {
    if (T* value = Value()) *value = Blend(span, elapsed);
}

template class FieldTween<float>;
template class FieldTween<Vector3>;

} // namespace engine
