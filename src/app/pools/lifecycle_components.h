#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace octolane {

/// Removes its object as soon as the scene runs.
class DestroyOnAwake : public engine::Component {
public:
    bool destroyImmediate = true; ///< At once, or at the end of the frame.

    void OnWake() override;
};

/// Switches its object off as soon as the scene runs.
class DisableOnAwake : public engine::Component {
public:
    void OnWake() override;
};

/// Removes its object one frame after it starts.
class DestroyOnNextFrame : public engine::Component {
public:
    void OnStart() override;

private:
    engine::Routine DestroyAfterAFrame();
};

} // namespace octolane
