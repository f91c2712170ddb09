#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "engine/render/resources/mesh.h"

namespace octolane {

/// Interchangeable meshes, one of which is picked at random.
class MeshPool : public engine::Asset {
public:
    std::vector<engine::Ref<engine::Mesh>> meshes;

    /// A uniformly drawn mesh of the list; nullptr when it is empty.
    engine::Mesh* GetRandomMesh() const;
};

} // namespace octolane
