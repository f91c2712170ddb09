#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

/// One member of a target group: where it is, how much it counts and how much room it takes.
struct TargetGroupMember {
    Ref<Transform> target;
    float weight = 1.0f;
    float radius = 0.0f; ///< World units.

    friend bool operator==(const TargetGroupMember&, const TargetGroupMember&) = default;
};

/// A weighted set of transforms that a virtual camera can look at or follow as one: its point is the weighted mean
/// of the live members, and its own transform moves there before the cameras move. Destroyed members are passed
/// over.
class TargetGroup : public Component {
public:
    /// Adds a member at the end; returns its index.
    int AddMember(Transform& target, float weight, float radius);
    /// Removes the first member of that target; false when there is none.
    bool RemoveMember(const Transform& target);
    /// Index of the first member of that target; -1 when there is none.
    int FindMember(const Transform& target) const;
    std::vector<TargetGroupMember>& Members() { return members; }
    const std::vector<TargetGroupMember>& Members() const { return members; }

    /// Whether no live member has a weight above 0.
    bool IsEmpty() const;
    /// The weighted mean of the live members with a weight above 0; the group's own position when there is none.
    Vector3 Center() const;
    /// The radius of a sphere about the centre that holds every live member's sphere.
    float Radius() const;

    /// Moves the group's transform to its centre; the camera stage calls it before the cameras move.
    void MoveToCenter();

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT_FRIEND(TargetGroup);

    std::vector<TargetGroupMember> members;
};

} // namespace engine
