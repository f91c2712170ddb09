#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace octolane {

/// On a trigger: when the chosen collider enters it, calls a method by name on the first active component of the
/// named class in the loaded scenes, so that a scene says what a touch means (the player's car reaching the finish
/// calls `Win` of `PlainLevelFlow`, say) without code of its own.
class TriggerEnterCall : public engine::Component {
public:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Collider> collider; ///< The one collider that sets it off; no other does.
    std::string receiver;                   ///< Class of the component called; it may live in another scene.
    std::string method;                     ///< Reflected method of that class, taking nothing.

private:
    engine::Component* FindReceiver() const;
};

} // namespace octolane
