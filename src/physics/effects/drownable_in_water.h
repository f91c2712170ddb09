#pragma once

#include <cstdint>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace octolane {

enum class ActionAfterDrown : int32_t { None = 0, Lose = 1 };

/// Watches a body's height against the water: once it is a unit under, it splashes, announces it, and a second
/// later announces the drowning and, by default, loses the level. It drowns once.
class DrownableInWater : public UpdateableBehaviour {
public:
    engine::Event<> DrowingInWater;
    engine::Event<> DrownInWater;

    void OnAuthored() override;
    void OnWake() override;
    void OnDestroy() override;

    float waterLevel = 0; ///< World height of the surface.
    engine::Ref<engine::SceneObject> splashFx;
    ActionAfterDrown actionAfterDrown = ActionAfterDrown::Lose;
    bool isDrowningInWater = false;

protected:
    void OnUpdate() override;

private:
    engine::Routine Drown();
    void MakeSplash();

    engine::Ref<engine::SceneObject> splash; ///< The copy of the splash that plays where the body goes under.
};

} // namespace octolane
