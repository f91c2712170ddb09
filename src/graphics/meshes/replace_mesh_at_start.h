#pragma once

#include "app/pools/mesh_pool.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace octolane {

/// When the swap happens: as the component wakes, or at start.
enum class ReplaceMeshMode { WakePhase, StartPhase };

/// Gives its object a random mesh of a pool, so that copies of one template look different.
class ReplaceMeshAtStart : public engine::Component {
public:
    void ReplaceMesh();

    void OnWake() override;
    void OnStart() override;

private:
    REFLECT_FRIEND(ReplaceMeshAtStart);

    ReplaceMeshMode replaceOn = ReplaceMeshMode::WakePhase;
    engine::Ref<MeshPool> meshPool;
};

} // namespace octolane
