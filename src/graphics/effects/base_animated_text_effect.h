#pragma once

#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/ui/widgets/mesh_effect.h"

namespace octolane {

/// The base of vertex effects on UI graphics: it has the graphic make its geometry anew `animationRate` times a
/// second, and a subclass reshapes that geometry each time.
class BaseAnimatedTextEffect : public engine::MeshEffect {
public:
    /// Has the graphic make its geometry again before it is next drawn.
    void ApplyEffect();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

protected:
    float animationRate = 1.0f;  ///< Applications a second; 0 or less applies once.
    bool isDegenerative = false; ///< Kept for the inspector; nothing reads it.

private:
    REFLECT_FRIEND(BaseAnimatedTextEffect);

    engine::Routine AnimateGeometry();
    void StartAnimating();

    bool isStarted = false;
    engine::RoutineHandle animation;
};

/// Jitters every quad of its graphic by up to `strength` on each axis, corner by corner.
class ShakeVertexMeshEffect : public BaseAnimatedTextEffect {
public:
    void ModifyMesh(engine::UIMesh& mesh) override;

private:
    REFLECT_FRIEND(ShakeVertexMeshEffect);

    engine::Vector3 strength = engine::Vector3::One(); ///< Canvas units a side, per axis.
};

} // namespace octolane
