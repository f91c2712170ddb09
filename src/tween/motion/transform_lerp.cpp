/*
 * Blends position, rotation and scale from the sources that count and writes the result to the
 * target on each update. OnUpdate turns the references and factors into a bit mask once, and every
 * channel then uses that mask to choose between a copy and a blend. Position and rotation go
 * through the same template in world or local coordinates, while scale has its own path because
 * its world form handles a single source only. With no counting source, the target is left as it
 * is.
 */
#include "tween/motion/transform_lerp.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "foundation/scene/transform_placement.h"

namespace octolane {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr int SourceA = 1;
constexpr int SourceB = 2;
constexpr int SourceC = 4;

} // namespace

void TransformLerp::OnStart() {
    if (!target) target = GetTransform();
}

// A source whose weight would be nil is left out, so factor 1 drops A and factor 0 drops B, even
// when the other one is unset. With only B set and factor 0 the mask is 0 and nothing moves. A and
// B still count when factorC is 1.
int TransformLerp::ActiveSources() const {
    int sources = 0;
    if (sourceA && factor < 1) sources |= SourceA;
    if (sourceB && factor > 0) sources |= SourceB;
    if (sourceC && factorC > 0) sources |= SourceC;
    return sources;
}

// A set bit guarantees a set reference, which is why the sources are dereferenced unchecked here.
// On false the result is untouched and callers must not write it.
template <class T, class Read, class Blend>
bool TransformLerp::BlendChannel(int sources, Read read, Blend blend, T& result) const {
    switch (sources) {
    // A lone source is copied whole and its factor ignored: B without A at factor 0.3 gives B
    // itself.
    case SourceA: result = read(*sourceA); return true;
    case SourceB: result = read(*sourceB); return true;
    case SourceC: result = read(*sourceC); return true;
    case SourceA | SourceB: result = blend(read(*sourceA), read(*sourceB), factor); return true;
    case SourceA | SourceC: result = blend(read(*sourceA), read(*sourceC), factorC); return true;
    case SourceB | SourceC: result = blend(read(*sourceB), read(*sourceC), factorC); return true;
    case SourceA | SourceB | SourceC:
        // C is blended over the A-B mix. With A 0, B 10, C 20 and both factors 0.5, the mix is 5
        // and the result 12.5.
        result = blend(blend(read(*sourceA), read(*sourceB), factor), read(*sourceC), factorC);
        return true;
    default: return false;
    }
}

void TransformLerp::OnUpdate() {
    if (!target) return;
    int sources = ActiveSources();
    auto lerp = [](Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); };
    auto slerp = [](Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); };

    Vector3 place;
    if (position == LerpSpace::World && BlendChannel(sources, [](Transform& t) { return t.Position(); }, lerp, place))
        target->SetPosition(place);
    if (position == LerpSpace::Local &&
        BlendChannel(sources, [](Transform& t) { return t.LocalPosition(); }, lerp, place))
        target->SetLocalPosition(place);

    Quaternion turn;
    if (rotation == LerpSpace::World && BlendChannel(sources, [](Transform& t) { return t.Rotation(); }, slerp, turn))
        target->SetRotation(turn);
    if (rotation == LerpSpace::Local &&
        BlendChannel(sources, [](Transform& t) { return t.LocalRotation(); }, slerp, turn))
        target->SetLocalRotation(turn);

    BlendScale(sources);
}

void TransformLerp::BlendScale(int sources) {
    if (scale == LerpSpace::Local) {
        Vector3 size;
        auto lerp = [](Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); };
        if (BlendChannel(sources, [](Transform& t) { return t.LocalScale(); }, lerp, size)) target->SetLocalScale(size);
        return;
    }
    if (scale != LerpSpace::World || sources == 0) return;
    // World scale is handled for exactly one source. Two or more log the warning and switch the
    // channel to None, so the message is not repeated on every update and scale stays off until it
    // is set again.
    if (std::popcount(static_cast<unsigned>(sources)) == 1) {
        Transform& only = sources == SourceA ? *sourceA : sources == SourceB ? *sourceB : *sourceC;
        TransformExtensions::CopyScaleFrom(*target, only);
        return;
    }
    engine::Log::Warning("World scale lerp is not supported yet", this);
    scale = LerpSpace::None;
}

REFLECT_ENUM(LerpSpace, None, Local, World);

REFLECT(TransformLerp, UpdateableBehaviour) {
    FIELDS(isActiveInEditor, sourceA, sourceB, factor, sourceC, factorC, target, position, rotation, scale,
           displayDebug);
}

} // namespace octolane
