#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

/// Puts a set of objects on one source object once, before the first frame.
class CopyPositionAtStart : public engine::Component {
public:
    void CopyPosition();

    void OnStart() override { CopyPosition(); }

    engine::Ref<engine::Transform> sourceTransform;
    std::vector<engine::Ref<engine::Transform>> targetTransforms;
    bool copyRotation = false;
    bool activeInEditor = false;
};

} // namespace octolane
