/*
 * Registers the marker components and the NamedReference record with the engine's reflection,
 * naming the fields of those that have any, and reports deprecated objects when they wake.
 */
#include "foundation/inspector/marker_components.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/inspector/inspector_attributes.h"

namespace octolane {

REFLECT(Note, engine::Component) { FIELDS(note); }
REFLECT(SelectionBase, engine::Component) {}
REFLECT(Deprecated_DoNotUse, engine::Component) {}
REFLECT_STRUCT(NamedReference) { FIELDS(name, reference); }

void Deprecated_DoNotUse::OnWake() {
    engine::Log::Error("Usage of deprecated game object '" + Object().Name() + "'.", this);
}

} // namespace octolane
