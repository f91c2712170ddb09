#pragma once

#include <string>

#include "engine/core/reflection.h"

namespace octolane {

/// An object seen through its reflected type: an engine object with its run-time class, or a reflected record.
struct Reflected {
    void* address = nullptr;
    const engine::TypeInfo* type = nullptr;
    engine::EngineObject* engineObject = nullptr; ///< Set for engine objects, whose classes may lie apart in them.

    Reflected(engine::EngineObject& object) : address(&object), type(&object.Type()), engineObject(&object) {}
    template <class T>
        requires(!std::is_base_of_v<engine::EngineObject, T> && !std::is_same_v<std::remove_cv_t<T>, Reflected>)
    Reflected(T& record) : address(&record), type(&engine::TypeOf<T>()) {}
    Reflected(void* address, const engine::TypeInfo& type) : address(address), type(&type) {}

    /// The object's text form in log lines: an engine object's path and class, a record's type name.
    std::string Text() const;
    /// Where the members that a class of the object declares live.
    void* PartOf(const engine::TypeInfo& owner) const { return engineObject ? owner.PartOf(*engineObject) : address; }
};

} // namespace octolane
