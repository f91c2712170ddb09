#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"

namespace octolane::TweenUtils {

namespace detail {
/// The reflected field of that name and exactly that type on the target's run-time class; nullptr when none.
template <class T>
const engine::FieldInfo* FindField(const engine::EngineObject& target, std::string_view fieldName) {
    const engine::FieldInfo* field = target.Type().FindField(fieldName);
    if (field && &field->Type() != &engine::TypeOf<T>()) return nullptr;
    return field;
}

void ReportMissingGetter(std::string_view fieldName);
void ReportMissingSetter(std::string_view fieldName, const engine::EngineObject& target);
} // namespace detail

/// A reader of the named field of that target at each call; empty (with an information line) when its class has no
/// such field. Once the target is gone it reads the type's default.
template <class T>
std::function<T()> getterForField(engine::EngineObject& target, std::string_view fieldName) {
    const engine::FieldInfo* field = detail::FindField<T>(target, fieldName);
    if (!field) {
        detail::ReportMissingGetter(fieldName);
        return {};
    }
    return [object = engine::Ref<engine::EngineObject>(target), field] {
        engine::EngineObject* live = object.Get();
        return live ? *static_cast<const T*>(field->Address(static_cast<const void*>(live))) : T{};
    };
}

/// A writer of the named field of that target; empty (with an error) when its class has no such field. Once the
/// target is gone it writes nothing.
template <class T>
std::function<void(T)> setterForField(engine::EngineObject& target, std::string_view fieldName) {
    const engine::FieldInfo* field = detail::FindField<T>(target, fieldName);
    if (!field) {
        detail::ReportMissingSetter(fieldName, target);
        return {};
    }
    return [object = engine::Ref<engine::EngineObject>(target), field](T value) {
        if (engine::EngineObject* live = object.Get())
            *static_cast<T*>(field->Address(static_cast<void*>(live))) = value;
    };
}

} // namespace octolane::TweenUtils
