#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics/2d/physics_2d_types.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct Collider2DNative;
}

/// A 2D shape in the object's x-y plane that collides or, as a trigger, reports what enters it. Under a 2D body it
/// moves with that body; without one it is static.
class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);

    Rigidbody2D* AttachedRigidbody() const;
    /// The world box around the collider, z zero.
    Bounds GetBounds() const;
    /// The convex pieces of the shape in the object's space, before scale; circles give none.
    virtual std::vector<std::vector<Vector2>> Polygons() const { return {}; }
    /// The radius of a circle collider; 0 for polygons.
    virtual float CircleRadius() const { return 0.0f; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ShapeChanged();

    bool isTrigger = false;
    Vector2 offset;

private:
    REFLECT_FRIEND(Collider2D);
    friend class PhysicsWorld2D;
    detail::Collider2DNative* native = nullptr; ///< Owned by the 2D simulation while registered.
};

/// A rectangle of the given size, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);
    std::vector<std::vector<Vector2>> Polygons() const override;

private:
    REFLECT_FRIEND(BoxCollider2D);
    Vector2 size = Vector2::One();
};

/// A disc; a scale that is not uniform takes its larger axis.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    float CircleRadius() const override { return radius; }

private:
    REFLECT_FRIEND(CircleCollider2D);
    float radius = 0.5f;
};

/// A closed outline of any shape, concave included: it is cut into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);
    std::vector<std::vector<Vector2>> Polygons() const override;

private:
    REFLECT_FRIEND(PolygonCollider2D);
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace engine
