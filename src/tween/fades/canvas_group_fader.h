#pragma once

#include "engine/scene/component.h"
#include "tween/fades/fade_tween.h"

namespace octolane {

/// A pair of fades of its own object, to be bound to controls or animation events.
class CanvasGroupFader : public engine::Component {
public:
    CanvasGroupFader();

    void _FadeIn() { fadeIn.Start(&Object()); }
    void _FadeOut() { fadeOut.Start(&Object()); }
    void _Stop();

    bool IsRunning() const { return fadeOut.IsRunning() || fadeIn.IsRunning(); }
    bool IsPlaying() const { return IsRunning(); }

    void OnDestroy() override;

    FadeTween fadeIn;
    FadeTween fadeOut;
};

} // namespace octolane
