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

void CanvasGroupFader::Stop() {
    fadeOut.Stop();
    fadeIn.Stop();
}

void CanvasGroupFader::OnDestroy() {
    fadeIn.Destroy();
    fadeOut.Destroy();
}

REFLECT(CanvasGroupFader, engine::Component) {
    FIELDS(fadeIn, fadeOut);
    type.Method("_FadeIn", &CanvasGroupFader::FadeIn);
    type.Method("_FadeOut", &CanvasGroupFader::FadeOut);
    type.Method("_Stop", &CanvasGroupFader::Stop);
}

} // namespace octolane
