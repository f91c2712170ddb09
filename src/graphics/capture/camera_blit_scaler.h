#pragma once

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/render/resources/texture.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/component.h"

namespace octolane {

/// Lets its camera draw at a fraction of its viewport, then stretches the picture back over the viewport.
class CameraBlitScaler : public engine::Component {
public:
    void SetRenderScale(float value) { renderScale = value; }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(CameraBlitScaler);

    void BeforeRender(engine::Camera& rendering);
    void AfterRender(engine::Camera& rendering);
    void Subscribe(bool on);

    engine::Ref<engine::Camera> camera; ///< Its own object's camera, taken when it wakes.
    float renderScale = 1.0f;           ///< Fraction of the viewport's width and height, 0.01..1.
    engine::FilterMode filterMode = engine::FilterMode::Bilinear; ///< How the small picture is stretched.
    engine::Rect originalRect;                                    ///< The viewport as the current render began.
    engine::Rect scaledRect;                                      ///< The reduced viewport of the current render.
    engine::Ref<engine::Texture2D> picture;                       ///< The small picture, kept between renders.
    bool hasScaled = false; ///< Whether `originalRect` holds a viewport to restore.
    bool subscribed = false;
};

} // namespace octolane
