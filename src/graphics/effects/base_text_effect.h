#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"
#include "engine/text/world_text.h"

namespace octolane {

/// The base of vertex effects on world texts: it keeps the input vertices, lets a subclass write displaced ones
/// into the live text, and applies itself `animationRate` times a second.
class BaseTextEffect : public engine::Component {
public:
    engine::WorldText* text();
    void SetText(engine::WorldText* value) { _text = value; }

    /// One application.
    void ApplyEffect();
    /// The input is taken again before the next application.
    void OnTextChanged();
    void OnAnyTextChanged(engine::Component& changedText);

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

protected:
    virtual void ApplyEffect(const std::vector<engine::TextVertex>& inputMeshInfo,
                             std::vector<engine::TextVertex>& outputMeshInfo) = 0;

    bool isDegenerative = false; ///< Reads what it wrote last, so that displacements add up.
    float animationRate = 1.0f;  ///< Applications a second; 0 or less applies once.

private:
    REFLECT_FRIEND(BaseTextEffect);

    engine::Routine AnimateGeometry();
    void StartAnimating();

    engine::Ref<engine::WorldText> _text;
    bool hasTextChanged = false;
    bool isStarted = false;
    std::vector<engine::TextVertex> inputMeshInfo;
    engine::RoutineHandle animation;
};

/// Jitters every visible character of the text by up to `strength` on each axis.
class ShakeVertexTextEffect : public BaseTextEffect {
protected:
    void ApplyEffect(const std::vector<engine::TextVertex>& inputMeshInfo,
                     std::vector<engine::TextVertex>& outputMeshInfo) override;

private:
    REFLECT_FRIEND(ShakeVertexTextEffect);

    engine::Vector3 strength = engine::Vector3::One(); ///< Text units a side, per axis.
};

} // namespace octolane
