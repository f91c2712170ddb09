/*
 * Replaces everything below the object with a fresh copy of a template whose children are spread
 * along the path. The children's local positions are read from the copy, bent as plain points by
 * BendOnPathUtil and written back. The copy is made first because the bounds, the mappings and the
 * positions are all taken from it.
 */
#include "tracks/paths/bend_prefab_on_path.h"

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "foundation/scene/transform_bounds.h"
#include "tracks/paths/bend_on_path_util.h"

namespace octolane {

void BendPrefabOnPath::Generate() {
    engine::Transform& transform = GetTransform();
    // Child 0 is taken each time, so the loop relies on a destroyed child leaving the list at
    // once. It runs before the prefab check, so without a prefab the object ends up with no
    // children.
    while (transform.ChildCount() > 0)
        engine::DestroyImmediate(transform.GetChild(0).Object());
    if (!prefab) {
        engine::Log::Warning("No prefab", this);
        return;
    }
    engine::Transform& instance =
        engine::Instantiate(*prefab, transform.Position(), engine::Quaternion::Identity(), &transform).GetTransform();
    // The box must span the points that are bent: the copy's children, not the copy itself at the origin.
    const engine::Bounds bounds = prefabVolumeOption == PrefabVolume::Custom
                                      ? engine::Bounds::FromMinMax({}, prefabVolume)
                                      : TransformExtensions::ComputeBoundsFromChildLocalPositions(instance);
    SourceMapping source;
    SegmentMapping segment;
    // The copy's transform is passed, so the Parent origin reads the copy's local position, not
    // this object's.
    pathMapping.GetSourceMapping(instance, bounds, source);
    pathMapping.GetSegmentMapping(instance, bounds, segment);
    std::vector<engine::Vector3> positions = TransformExtensions::GetChildsLocalPositions(instance);
    BendOnPathUtil::DeformVertices(positions, nullptr, pathMapping.vertexPath(), source, segment, {});
    TransformExtensions::SetChildsLocalPositions(instance, positions);
}

REFLECT_ENUM(PrefabVolume, Existing, Custom)
REFLECT(BendPrefabOnPath, engine::Component) { FIELDS(prefab, pathMapping, prefabVolumeOption, prefabVolume); }

} // namespace octolane
