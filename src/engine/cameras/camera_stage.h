#pragma once

#include <vector>

namespace engine {

class CameraBrain;
class TargetGroup;
class VirtualCamera;

/// The virtual cameras' part of the frame, after the late callbacks: target groups move to their centres, virtual
/// cameras work out their poses, then each brain drives its camera. Each list keeps the order of enabling.
class CameraStage {
public:
    static void Add(TargetGroup& group);
    static void Remove(TargetGroup& group);
    static void Add(VirtualCamera& camera);
    static void Remove(VirtualCamera& camera);
    static void Add(CameraBrain& brain);
    static void Remove(CameraBrain& brain);

    /// The enabled virtual cameras, the most recently enabled last: a list refilled by the next call.
    static const std::vector<VirtualCamera*>& VirtualCameras();
    /// The enabled brains: a list refilled by the next call.
    static const std::vector<CameraBrain*>& Brains();
};

} // namespace engine
