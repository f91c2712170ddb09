#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

enum class Space { World, Self };

/// The subsystems that mirror transforms and hear them change.
enum class TransformTracker { Physics, Drawing };

/// Position, rotation and scale of a scene object, relative to its parent. Every scene object has exactly one, as
/// its first component. World values are computed on demand and cached until this or an ancestor changes.
class Transform : public Component {
public:
    /// Out of line, where the children it releases are complete.
    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value) {
        localPosition = value;
        Changed();
    }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// The world scale, as far as a scale can be read from a matrix that may hold shear.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    /// Turns the transform so that its forward is the given direction; a zero direction changes nothing.
    void SetForward(const Vector3& direction);
    void SetUp(const Vector3& direction);

    const Matrix4x4& LocalToWorldMatrix() const;
    const Matrix4x4& WorldToLocalMatrix() const;

    /// Points and vectors include scale; directions ignore it.
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }

    Transform* Parent() const;
    /// Keeps the world pose unless told otherwise.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root() const;
    int ChildCount() const;
    Transform& GetChild(int index) const;
    /// The first child of that name, or a descendant by a path of names joined by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Counts every change of this transform's world pose, including those that come from an ancestor.
    uint64_t WorldVersion() const { return worldVersion; }

    /// A subsystem that mirrors this transform (the physics world, the drawing) tracks it, to hear each change of its
    /// world pose or of its object's layer as it happens, so that what stays put costs it nothing. Counted per
    /// tracker: each Track has its Untrack.
    void Track(TransformTracker tracker = TransformTracker::Physics) { ++trackers[Index(tracker)]; }
    void Untrack(TransformTracker tracker = TransformTracker::Physics) {
        int& count = trackers[Index(tracker)];
        count = count > 0 ? count - 1 : 0;
    }
    /// Tells the trackers of this transform that it or its object changed: two tests of a counter when nothing
    /// tracks it.
    void NotifyTracker() {
        for (size_t i = 0; i < TrackerCount; ++i)
            if (trackers[i] > 0 && trackerHandlers[i]) trackerHandlers[i](*this);
    }
    /// The one function of a tracker that hears its tracked transforms change.
    static void SetTrackerHandler(TransformTracker tracker, void (*handler)(Transform&)) {
        trackerHandlers[Index(tracker)] = handler;
    }
    static void SetTrackerHandler(void (*handler)(Transform&)) {
        SetTrackerHandler(TransformTracker::Physics, handler);
    }

private:
    REFLECT_FRIEND(Transform);
    friend class SceneObject;
    friend class World;
    friend class Lifecycle;

    /// Only a scene object makes its transform.
    Transform() = default;

    static constexpr size_t TrackerCount = 2;
    static constexpr size_t Index(TransformTracker tracker) { return static_cast<size_t>(tracker); }

    /// The world values kept until this transform or an ancestor changes, one bit each.
    static constexpr uint8_t KeptMatrix = 1, KeptInverse = 2, KeptRotation = 4, AllKept = 7;
    bool IsStale(uint8_t kept) const { return (stale & kept) != 0; }
    void Refreshed(uint8_t kept) const { stale = static_cast<uint8_t>(stale & ~kept); }

    /// Marks the world pose stale and counts the change: inline, since most transforms that move in play are leaves
    /// that nothing tracks, and then nothing more is due.
    void Changed() {
        stale = AllKept;
        ++worldVersion;
        if (IsTracked() || HasChildren()) ChangedBeyond();
    }
    bool IsTracked() const {
        for (int count : trackers)
            if (count > 0) return true;
        return false;
    }
    /// Tells the trackers and passes the change down to the children.
    void ChangedBeyond();
    bool HasChildren() const { return !children.empty(); }

    // What an update tests and a move writes come first, in one cache line of the object, then the cached world
    // values that only readers touch. The object's children and its activity in the hierarchy are its own, kept
    // here so that a move asks no other line whether it must go on to children.
    SceneObjectList children; ///< Released before the rest of the object, by its destructor.
    uint64_t worldVersion = 1;
    int trackers[TrackerCount] = {};
    Vector3 localPosition;
    mutable uint8_t stale = AllKept; ///< The world values that must be made again before they are read.
    bool activeInHierarchy = false;  ///< The object's, set by the world once the object is live.
    Quaternion localRotation = Quaternion::Identity();
    Vector3 localScale = Vector3::One();
    // Made before they are first read, since every world value starts stale.
    mutable Matrix4x4 localToWorld;
    mutable Matrix4x4 worldToLocal;
    mutable Quaternion worldRotation;
    /// The same functions in every run: not run state.
    static inline void (*trackerHandlers[TrackerCount])(Transform&) = {};
};

} // namespace engine

#include "engine/scene/scene_object.h"
