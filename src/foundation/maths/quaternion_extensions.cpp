/*
 * Builds relative and incremental turns, where the order of the factors decides whose axes apply.
 */
#include "foundation/maths/quaternion_extensions.h"

namespace octolane::QuaternionExtensions {

using engine::Quaternion;

// Multiplying from by this result gives to again.
Quaternion FromToRotation(const Quaternion& from, const Quaternion& to) { return Quaternion::Inverse(from) * to; }

Quaternion Rotate(const Quaternion& self, engine::Vector3 eulerAngles, engine::Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerAngles);
    if (relativeTo == engine::Space::Self) return self * turn;
    return turn * self;
}

} // namespace octolane::QuaternionExtensions
