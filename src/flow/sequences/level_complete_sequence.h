#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/rect_transform.h"
#include "flow/sequences/animated_sequence.h"
#include "input/touch/touchable.h"
#include "tween/fades/component_fades.h"

namespace octolane {

/// The win banner: fades in with confetti, and may then move to a compact layout under a top header.
class LevelCompleteSequence : public AnimatedSequence, public IFadeableCanvasGroup {
public:
    void Initialize() override;
    engine::Routine Play() override;

    std::vector<engine::Ref<engine::ParticleSystem>> confettis;
    engine::Ref<engine::Transform> smiley;
    engine::Ref<engine::RectTransform> text; ///< The banner text.
    engine::Ref<engine::RectTransform> topHeader;
    float waitDuration = 1.0f; ///< Seconds of game time after the banner appears.
    bool transitionToCompactLayout = false;
    float transitionDuration = 0.5f; ///< Seconds.

private:
    REFLECT_FRIEND(LevelCompleteSequence);

    engine::Vector2 textInitialPosition; ///< The text's anchored position at the first Initialize.
    bool firstTimeInitialized = true;
};

/// Waits for a tap before the next level.
class NextLevelSequence : public AnimatedSequence, public IFadeableCanvasGroup {
public:
    engine::Routine Play() override;

    engine::Ref<Touchable> touchZone;
};

} // namespace octolane
