#pragma once

#include "engine/scene/component.h"
#include "tween/fades/fade_tween.h"

namespace octolane {

/// A pair of fades of its own object, to be bound to controls or animation events.
class CanvasGroupFader : public engine::Component {
public:
    CanvasGroupFader();

    // Bound by the names "_FadeIn", "_FadeOut" and "_Stop", which C++ keeps for itself.
    void FadeIn() { fadeIn.Start(&Object()); }
    void FadeOut() { fadeOut.Start(&Object()); }
    void Stop();

    bool IsRunning() const { return fadeOut.IsRunning() || fadeIn.IsRunning(); }
    bool IsPlaying() const { return IsRunning(); }

    void OnDestroy() override;

    FadeTween fadeIn;
    FadeTween fadeOut;
};

} // namespace octolane
