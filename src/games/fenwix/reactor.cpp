/*
 * Registers the booster and its trigger, whose `booster` link is reflected.
 */
#include "games/fenwix/reactor.h"

namespace octolane {

REFLECT(FNX_Reactor, engine::Component) {}
REFLECT(FNX_ReactorTrigger, engine::Component) { FIELDS(booster); }

} // namespace octolane
