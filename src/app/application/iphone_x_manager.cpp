/*
 * Registers the manager with reflection as a component that lists no fields.
 */
#include "app/application/iphone_x_manager.h"

namespace octolane {

REFLECT(IPhoneXManager, engine::Component) {}

} // namespace octolane
