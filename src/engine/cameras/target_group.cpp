/*
 * Reduces a weighted list of transforms to one point and a radius around it. Center, Radius and
 * IsEmpty pass over the same members, those destroyed or with no weight above 0, so they agree on
 * who counts. Targets are read at each call, with nothing cached.
 */
#include "engine/cameras/target_group.h"

#include <algorithm>

#include "engine/cameras/camera_stage.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr size_t ExpectedMembers = 16; ///< Targets that a group holds at once before its list grows.

} // namespace

REFLECT_STRUCT(TargetGroupMember) { FIELDS(target, weight, radius); }
REFLECT(TargetGroup, Component) { FIELDS(members); }

// Made as the level loads, so that the members that play adds, a few at a time, find their room.
void TargetGroup::OnCreated() { members.reserve(std::max(members.size(), ExpectedMembers)); }

int TargetGroup::AddMember(Transform& target, float weight, float radius) {
    // A target already in the group gets a second entry, and both then count towards the centre.
    members.push_back({target, weight, radius});
    return static_cast<int>(members.size()) - 1;
}

bool TargetGroup::RemoveMember(const Transform& target) {
    int index = FindMember(target);
    if (index < 0) return false;
    // Keeps the order but moves later members down by one, so indices handed out earlier for them
    // no longer fit.
    members.erase(members.begin() + index);
    return true;
}

int TargetGroup::FindMember(const Transform& target) const {
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].target.Get() == &target) return static_cast<int>(i);
    return -1;
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(members.begin(), members.end(),
                        [](const TargetGroupMember& m) { return m.weight > 0 && m.target; });
}

Vector3 TargetGroup::Center() const {
    Vector3 sum;
    float total = 0.0f;
    for (const TargetGroupMember& member : members) {
        Transform* target = member.target.Get();
        if (!target || member.weight <= 0) continue;
        // Members at x 0 with weight 1 and x 10 with weight 3 give 30 / 4 = 7.5.
        sum += target->Position() * member.weight;
        total += member.weight;
    }
    return total > 0 ? sum / total : GetTransform().Position();
}

float TargetGroup::Radius() const {
    Vector3 center = Center();
    float radius = 0.0f;
    for (const TargetGroupMember& member : members) {
        Transform* target = member.target.Get();
        if (!target || member.weight <= 0) continue;
        // The farthest edge decides, not the farthest member: with centre 7.5, a member at 0 of
        // radius 1 reaches 8.5 and one at 10 of radius 2 reaches 4.5, so the result is 8.5.
        radius = std::max(radius, Vector3::Distance(center, target->Position()) + member.radius);
    }
    return radius;
}

void TargetGroup::MoveToCenter() {
    // An empty group stays where it is, so whatever follows it does not jump.
    if (!IsEmpty()) GetTransform().SetPosition(Center());
}

void TargetGroup::OnEnable() { CameraStage::Add(*this); }

void TargetGroup::OnDisable() { CameraStage::Remove(*this); }

} // namespace engine
