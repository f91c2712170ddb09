#include "tween/core/property_tween.h"

#include <any>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "tween/core/field_access.h"

namespace octolane {

template <class T>
bool PropertyTween<T>::ValidateTarget(engine::EngineObject* target) {
    if (!target) return false;
    const engine::PropertyInfo* property = target->Type().FindProperty(propertyName);
    if (property && &property->Type() == &engine::TypeOf<T>() && property->CanWrite()) {
        engine::Ref<engine::EngineObject> object = *target;
        getter = [object, property] {
            engine::EngineObject* live = object.Get();
            return live ? std::any_cast<T>(property->Get(live)) : T{};
        };
        setter = [object, property](T value) {
            if (engine::EngineObject* live = object.Get()) property->Set(live, value);
        };
        return true;
    }
    if (TweenUtils::detail::FindField<T>(*target, propertyName)) {
        getter = TweenUtils::getterForField<T>(*target, propertyName);
        setter = TweenUtils::setterForField<T>(*target, propertyName);
        return true;
    }
    engine::Log::Error("could not find property with name: " + propertyName, target);
    return false;
}

template class PropertyTween<float>;
template class PropertyTween<engine::Vector3>;
template class PropertyTween<engine::Color>;

} // namespace octolane
