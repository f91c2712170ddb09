/*
 * Takes a touched item aboard the train and varies how items lie on the track. Boarding is one
 * routine: the item stops being touchable, moves under its new parent, then shrinks and jumps at
 * once, and the caller's callback runs after the landing. Waking shifts and turns an item as its
 * flags say, and an ore then aims its glow.
 */
#include "games/sabrik/track/harvestable.h"

#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/tweening/transform_shortcuts.h"
#include "foundation/random/random_sources.h"
#include "foundation/vectors/vector3_extensions.h"
#include "graphics/cameras/main_camera.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/motion/jump_coroutine.h"

namespace octolane {

using engine::Ref;
using engine::Vector3;

void SBK_Harvestable::TakeAboard(engine::Transform& parent, Vector3 localPosition, Completed onCompleted) {
    StartRoutine(TakeAboardSequence(parent, localPosition, std::move(onCompleted)));
}

engine::Routine SBK_Harvestable::TakeAboardSequence(Ref<engine::Transform> parent, Vector3 localPosition,
                                                    Completed onCompleted) {
    OnHarvested();
    // Goes off before the first wait, so that the item can't be touched again while it jumps.
    trigger->SetEnabled(false);
    engine::Transform& self = GetTransform();
    self.SetParent(parent.Get(), true);
    // Not awaited: the shrinking runs beside the jump and takes the same 0.25 seconds.
    TweenExtensions::eases(engine::TransformTween::ScaleTo(self, JumpSeconds, ScaleAboard), EaseType::QuintInOut);
    co_await TransformCoroutineExtensions::JumpPositionToCoroutine(&self, JumpSeconds, {}, self.Position(), parent,
                                                                   localPosition, JumpHeight, EaseType::QuadInOut);
    if (onCompleted) onCompleted(*this);
}

void SBK_Harvestable::OnWake() {
    engine::Transform& self = GetTransform();
    // Dropping the height keeps the item level and can only shorten the shift: a direction of
    // (0.6, 0.8, 0) moves it 0.12 units along x.
    if (noisePositionOnAwake)
        self.SetPosition(self.Position() + Vector3Extensions::WithY(engine::Random::OnUnitSphere(), 0) * PositionNoise);
    if (randomRotationOnAwake && graphic) {
        const float angle = RandomFloat::Range(0, 360);
        graphic->SetLocalRotation(graphic->LocalRotation() * engine::Quaternion::AngleAxis(angle, Vector3::Up()));
    }
}

void SBK_Ore::OnWake() {
    // The base may shift the item, so it goes first and the glow is aimed from the final place.
    SBK_Harvestable::OnWake();
    MainCamera* camera = MainCamera::Instance();
    if (glow && camera) glow->LookAt(camera->GetTransform().Position());
}

REFLECT(SBK_Harvestable, engine::Component) {
    FIELDS(trigger, graphic, graphicMeshFilter, noisePositionOnAwake, randomRotationOnAwake);
}
REFLECT(SBK_Ore, SBK_Harvestable) { FIELDS(glow); }
REFLECT(SBK_Gold, SBK_Ore) {}
REFLECT(SBK_Gem, SBK_Ore) {}
REFLECT(SBK_Rubbish, SBK_Harvestable) {}
REFLECT(SBK_OreTrigger, engine::Component) { FIELDS(ore); }
REFLECT(SBK_RubbishTrigger, engine::Component) { FIELDS(rubbish); }

} // namespace octolane
