#pragma once

#include "engine/ui/widgets/graphic.h"

namespace octolane {

/// An element of the canvas UI that draws nothing and is hit over its whole rectangle: an invisible touch area.
class Raycastable : public engine::Graphic {
public:
    void PopulateMesh(engine::UIMesh& mesh) const override;

    // Nothing is drawn, so switching it on or off leaves its canvas nothing to rebuild.
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace octolane
