#pragma once

#include "engine/core/ref.h"
#include "engine/paths/bezier_path.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/component.h"
#include "tracks/paths/path_mapping.h"

namespace octolane {

/// Shows a mesh bent along a Bezier path, made again whenever that path changes.
class BendMeshOnPath : public engine::Component {
public:
    void GenerateMesh();

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Mesh> mesh; ///< The straight source.
    PathMapping pathMapping;
    bool invertFaces = false;
    engine::Ref<engine::Mesh> workMesh; ///< The last mesh made.

private:
    void PathUpdated(engine::BezierPath& path);
};

} // namespace octolane
