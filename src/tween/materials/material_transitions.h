#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/render/resources/material.h"
#include "engine/tweening/tween_handle.h"
#include "tween/interpolation/interpolators.h"
#include "tween/records/tween_parameters.h"

namespace octolane {

/// A designer's tween of one colour property of a material; without an id, its main colour.
struct MaterialColorTweenParameters : TweenParameters<engine::Color> {
    engine::TweenHandle CreateAndStartTween(engine::Material& material) const;
    engine::TweenHandle CreateAndStartTween(engine::Material& material, int colorPropertyId) const;
};

struct MaterialColorTween : GenericTween<engine::Color> {
    engine::TweenHandle Start(engine::Material& material);
    engine::TweenHandle Start(engine::Material& material, int colorPropertyId);
};

/// Blends a result material from the look of one material to another of the same shader: main and emission
/// colours, metallic and glossiness; the textures switch to the target's at once. Start and end values are read
/// when it is made, so the result may be either of the two.
class MaterialInterpolator : public AbstractInterpolator<engine::Material*> {
public:
    /// With `emissionByKeyword`, an emission whose "_EMISSION" keyword is off counts as black.
    MaterialInterpolator(engine::Material& result, engine::Material& source, engine::Material& target,
                         std::function<void(engine::Material*)> setter, EaseType ease, bool emissionByKeyword = true);

    engine::Material* Interpolate(float factor) override;

    engine::Ref<engine::Material> result;
    std::vector<std::unique_ptr<IInterpolator>> interpolators;
};

/// A designer's whole-material transition; `from` and `to` are materials, the given one standing for the present.
struct MaterialTweenParameters : TweenParameters<engine::Ref<engine::Material>> {
    /// The textures switch at once, before any delay; the tween is returned, not kept.
    engine::TweenHandle CreateAndStartTween(engine::Material& material) const;
};

namespace MaterialCoroutines {
/// Blends the result from a to b over the duration, frame by frame, ending exactly on b; materials of different
/// shaders change nothing. Run it on one of the caller's components.
engine::Routine AnimateTransition(float duration, engine::Ref<engine::Material> result, engine::Ref<engine::Material> a,
                                  engine::Ref<engine::Material> b);
} // namespace MaterialCoroutines

} // namespace octolane
