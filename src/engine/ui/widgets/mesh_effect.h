#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/ui/widgets/ui_mesh.h"

namespace engine {

class Graphic;

/// A component beside a graphic that reshapes the geometry the graphic makes. The canvas calls it each time that
/// geometry is made anew, which is when the graphic has changed or made something else; in between, what it made
/// last time is drawn again, so that an effect changes only as often as it asks to.
class MeshEffect : public Component {
public:
    /// Reshapes the graphic's geometry, given as the graphic made it.
    virtual void ModifyMesh(UIMesh& mesh) = 0;

    /// The graphic on its object; nullptr for none.
    Graphic* GetGraphic() const;

    /// What the canvas calls: the geometry reshaped, made again only when the graphic or its geometry changed.
    void Apply(UIMesh& mesh, uint64_t graphicVersion);

    // The graphic keeps its reshaped geometry, so an effect that comes or goes has it made again.
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t appliedVersion = 0;
    UIMesh input;
    UIMesh output;
};

} // namespace engine
