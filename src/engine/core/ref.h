#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/engine_object.h"

namespace engine {

/// Thrown by `->` and `*` of an empty Ref. The engine catches it at the callback and logs it with the object's path.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

/// The one way to keep an engine object beyond one call: a handle, trivially copyable, that tests false once its
/// target is destroyed. T may be an engine object class or an interface that such classes implement.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : handle(HandleOf(target)) {}
    Ref(T* target) : handle(target ? HandleOf(*target) : ObjectHandle{}) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : handle(other.Handle()) {}

    /// The target, or nullptr once it is gone. An object that is to be destroyed at the frame's end is still there.
    T* Get() const {
        EngineObject* object = ObjectTable::Find(handle);
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<EngineObject, T>)
            return static_cast<T*>(object);
        else
            return dynamic_cast<T*>(object);
    }

    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }

    T& Require() const {
        T* target = Get();
        if (!target) ThrowMissingReference(typeid(T));
        return *target;
    }

    /// Whether the Ref was ever set, even if its target is gone since.
    bool IsSet() const { return handle.slot != 0; }

    ObjectHandle Handle() const { return handle; }

    /// Builds a Ref from an object of unknown class; empty when the object is not a T.
    static Ref FromObject(EngineObject* object) {
        if (!object) return {};
        T* typed = dynamic_cast<T*>(object);
        return typed ? Ref(typed) : Ref();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle == b.handle; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static ObjectHandle HandleOf(const T& target) {
        if constexpr (std::is_base_of_v<EngineObject, T>)
            return static_cast<const EngineObject&>(target).Handle();
        else
            return dynamic_cast<const EngineObject&>(target).Handle();
    }

    ObjectHandle handle;
};

} // namespace engine
