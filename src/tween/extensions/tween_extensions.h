#pragma once

// The chainable tween operations with which the framework and the games write their tweens.
#include "tween/extensions/color_tweens.h"
#include "tween/extensions/motion_recipes.h"
#include "tween/extensions/rotation_tweens.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/extensions/tween_lookup.h"
#include "tween/extensions/value_tweens.h"
