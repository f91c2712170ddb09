#pragma once

#include <cstdint>
#include <vector>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/scene_object.h"

namespace octolane {

enum class AttractorActivationMode : int32_t { Immediate = 0, Distance = 1 };
enum class AttractorAttractionMode : int32_t { Continuous = 0, Distance = 1 };
enum class MeshTargetType : int32_t { Missing = 0, MeshFilter = 1, SkinnedMeshRenderer = 2 };

/// Pulls bodies onto the vertices of a mesh, one vertex a body, spread evenly over them, with a steady force at each
/// physics step. Bodies may wait until they come near before the pull starts.
class Attractor : public UpdateableBehaviour {
public:
    using ActivationMode = AttractorActivationMode;
    using AttractionMode = AttractorAttractionMode;

    /// Where the mesh comes from.
    struct MeshTarget {
        MeshTargetType TargetType = MeshTargetType::Missing;
        engine::Ref<engine::MeshFilter> mf;

        void Initialize(engine::MeshFilter* meshFilter);
        void GetMesh(engine::Ref<engine::Mesh>& mesh) const;
        int GetVertexCount() const;
    };

    /// To the waiting list in Distance activation, else straight to the pull.
    void Add(engine::Rigidbody& rigidbody);

    bool activationDistance_visibility() const { return activationMode == ActivationMode::Distance; }
    bool attractionDistance_visibility() const { return attractionMode == AttractionMode::Distance; }

    void OnWake() override;
    void OnEnable() override;

    engine::Ref<engine::Transform> attractorTransform; ///< The vertices' frame; its own when unset.
    engine::Ref<engine::SceneObject> attractorMesh;    ///< Carries the mesh; its own object when unset.
    ActivationMode activationMode = ActivationMode::Immediate;
    float activationDistance = 2; ///< World units.
    std::vector<engine::Ref<engine::Rigidbody>> waitingForActivationList;
    AttractionMode attractionMode = AttractionMode::Continuous;
    float attractionDistance = 2; ///< World units from a body to its vertex.
    float force = 2;              ///< Units a second squared for a unit mass.
    std::vector<engine::Ref<engine::Rigidbody>> attractedList;
    MeshTarget target;
    engine::Ref<engine::Mesh> mesh;
    std::vector<engine::Vector3> vertices; ///< In the mesh's own space.

protected:
    void OnUpdate() override;

private:
    void ActivateNearBodies();
};

/// Starts the pull of an attractor on bodies that come near this object.
class AttractorActivationRadius : public engine::Component {
public:
    void OnWake() override;
    void OnPhysicsStep() override;

    engine::Ref<Attractor> attractor;
    float activationDistance = 2; ///< World units.
    std::vector<engine::Ref<engine::Rigidbody>> attracted;
};

/// Moves the bodies nearer than the distance to the point from the waiting list to the attracted one.
void MoveBodiesWithin(std::vector<engine::Ref<engine::Rigidbody>>& waiting, engine::Vector3 point, float distance,
                      std::vector<engine::Ref<engine::Rigidbody>>& attracted);

} // namespace octolane
