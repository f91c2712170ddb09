#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "physics/queries/physics_util.h"

namespace octolane {

/// A body the framework moves itself, with no mass or spin: gravity and drag change its velocity, and it travels in
/// steps of bounded length, pushing its sphere collider out of what it penetrates after each step.
class CustomRigidbody : public UpdateableBehaviour {
public:
    /// Moves in steps of `distanceForIterationStepWhenSolvingContacts`.
    void ApplyTranslationByIteration(engine::Vector3 translation);
    /// Moves in steps of the given length; 0 or less moves all at once.
    void ApplyTranslationByIteration(engine::Vector3 translation, float distanceForIteration);

    engine::Ref<engine::Collider> collider; ///< Only a sphere collider gets contacts.
    bool isApplyingContacts = true;
    float gravityFactor = 1;
    float dragFactor = 0;                                  ///< Share of the velocity lost a second.
    engine::Vector3 velocity;                              ///< World units a second.
    float distanceForIterationStepWhenSolvingContacts = 1; ///< World units; 0 moves all at once.

protected:
    void OnUpdate() override;
    virtual void ApplyContacts();
    void ApplyContacts(engine::Collider* contactCollider, BackoutDelegate onBackout);

    void ApplyGravityOnVelocity();
    void ApplyDragOnVelocity();
    void ApplyDragOnVelocity(float drag);
    void ApplyVelocityOnTransform();
    /// One step of at most `distanceForIteration`; what is left stays in `translation`.
    void ApplyTranslationStep(engine::Vector3& translation, float distanceForIteration);
    void ApplyTranslation(engine::Vector3 translation);

private:
    REFLECT_FRIEND(CustomRigidbody);
};

} // namespace octolane
