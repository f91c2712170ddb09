/*
 * Lists the fields and enumerators that content files may name; Gadget's authored flag is left
 * out, so no file can set it.
 */
#include "content_test_types.h"

namespace engine::testing {

REFLECT_ENUM(GadgetShade, Matte, Glossy, Neon)
REFLECT_STRUCT(GadgetSpring) { FIELDS(stiffness, coils); }
REFLECT(TestTuning, Asset) { FIELDS(seed, title, weights, next); }
REFLECT(Gadget, Component) {
    FIELDS(count, speed, label, armed, shade, size, tint, turn, steps, switches, spring, target, partner, place, tuning,
           spawn);
}
REFLECT(FancyGadget, Gadget) { FIELDS(sparkle); }

} // namespace engine::testing
