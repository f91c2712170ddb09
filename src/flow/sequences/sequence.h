#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace octolane {

/// A stage that knows how to begin and end.
class ISequence {
public:
    virtual ~ISequence() = default;
    virtual void StartSequence() = 0;
    virtual void StopSequence() = 0;
};

/// Brings a sequence in.
class ISequenceIntroAnimator {
public:
    virtual ~ISequenceIntroAnimator() = default;
    virtual engine::Routine AnimateIntro(engine::Ref<engine::Component> target) = 0;
};

/// Takes a sequence out.
class ISequenceOutroAnimator {
public:
    virtual ~ISequenceOutroAnimator() = default;
    virtual engine::Routine AnimateOutro(engine::Ref<engine::Component> target) = 0;
};

} // namespace octolane
