#pragma once

#include <functional>

#include "engine/math/vector2.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/rigidbody_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "physics/queries/physics_2d_util.h"

namespace octolane {

/// A toolbox for 2D bodies that the framework moves itself, to derive from: gravity, drag, stepped movement and a
/// contact solver that pushes the body out of what it overlaps. It has no update of its own.
class CustomRigidbody2D : public engine::Component {
public:
    /// May change the push before it is applied; gets the mean contact normal.
    using BackoutDelegate = FunctionRef<void(engine::Vector2& backout, engine::Vector2 normal)>;
    using HitBackoutDelegate = FunctionRef<void(ContactHitBackout2D& hit)>;

    float gravityFactor = 1;
    engine::Vector2 velocity; ///< Units a second.

protected:
    virtual void OnMoving() {}
    virtual engine::Vector2 GetFinalVelocity() { return velocity; }

    void ApplyGravity();
    void ApplyDrag(float dragFactor);
    /// Toward 0 on x without crossing it; nothing for a factor of 0 or less.
    void ApplyHorizontalDrag(float factor);
    void ApplyVelocity();
    void ApplyTranslation(engine::Vector2 translation);
    /// One step of at most the distance, the rest left in `translation`; a distance of 0 moves nothing.
    void ApplyTranslationByIteration(engine::Vector2& translation, float maximumDistance);
    /// Stops the velocity on each axis that the push opposes.
    void OnBackout(engine::Vector2 backOut);
    bool ApplyContacts(const engine::Collider2D& collider, BackoutDelegate onBackout, HitBackoutDelegate onHitBackout,
                       ContactsResult2D* contactsResult);
};

/// The 3D force modes on a 2D body, always applied as a force.
namespace Rigidbody2DExtensions {

void AddForce(engine::Rigidbody2D& rigidbody2D, engine::Vector2 force, engine::ForceMode mode);
void AddForce(engine::Rigidbody2D& rigidbody2D, float x, float y, engine::ForceMode mode);

} // namespace Rigidbody2DExtensions

} // namespace octolane
