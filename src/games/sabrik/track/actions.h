#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace octolane {

/// Something in the scenery that the train sets going as it passes.
class SBK_Actionnable : public engine::Component {
public:
    virtual void DoAction() = 0;
};

/// A zone on the track that sets an actionnable going when the head car enters it.
class SBK_ActionTriggerZone : public engine::Component {
public:
    void TriggerAction();

    engine::Ref<SBK_Actionnable> actionnable;
};

/// Starts the rotation of its own object.
class RotateOnTriggerAction : public SBK_Actionnable {
public:
    void DoAction() override;
};

} // namespace octolane
