#include "tween/fades/canvas_group_fader.h"

#include "engine/core/reflection.h"

namespace octolane {

constexpr float FaderSeconds = 0.25f;

CanvasGroupFader::CanvasGroupFader() {
    fadeIn.duration = FaderSeconds;
    fadeOut.duration = FaderSeconds;
    fadeOut.alphaFrom = 1.0f;
    fadeOut.alphaTo = 0.0f;
}

void CanvasGroupFader::_Stop() {
    fadeOut.Stop();
    fadeIn.Stop();
}

void CanvasGroupFader::OnDestroy() {
    fadeIn.Destroy();
    fadeOut.Destroy();
}

REFLECT(CanvasGroupFader, engine::Component) {
    FIELDS(fadeIn, fadeOut);
    METHODS(_FadeIn, _FadeOut, _Stop);
}

} // namespace octolane
