/*
 * Turns the static type of an empty Ref into a MissingReference message.
 */
#include "engine/core/ref.h"

#include "engine/core/reflection.h"

namespace engine {

void ThrowMissingReference(const std::type_info& type) {
    throw MissingReference("The reference to a " + detail::ReadableTypeName(type) + " is empty");
}

} // namespace engine
