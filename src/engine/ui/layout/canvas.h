#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// The root of a tree of UI elements. A screen-space canvas covers the screen, sized through its scaler; a world-space
/// canvas keeps the size its rectangle is given and stands in the level. A canvas never depth-tests against the level.
class Canvas : public Component {
public:
    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode value) { renderMode = value; }
    /// Canvases with a higher order are drawn over and hit before those with a lower one.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    void SetPlaneDistance(float value) { planeDistance = value; }
    /// The camera that draws a camera-space canvas, and that turns the pointer into rays for a world-space one (the
    /// main camera when none is set). A camera-space canvas without one is laid over the screen.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    /// The camera whose rays hit the canvas; nullptr when the pointer's pixels are the canvas's world.
    Camera* EventCamera() const;
    /// Whether it is drawn in the overlay pass, in screen pixels.
    bool IsOverlay() const;

    /// Canvas units to screen pixels, from its scaler (1 without one).
    float ScaleFactor() const { return scaleFactor; }

    RectTransform& GetRectTransform() const;
    /// The canvas whose tree holds the object, nearest first; nullptr when there is none.
    static Canvas* Of(const SceneObject& object);
    /// Enabled canvases, from the one drawn first to the one drawn last: a list kept until a canvas is enabled or
    /// disabled, or a sorting order changes.
    static const std::vector<Canvas*>& InDrawOrder();

    /// Sizes a screen-space canvas to the screen; the UI does this before events and drawing each frame.
    void FitScreen();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT_FRIEND(Canvas);

    bool IsScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    void FitRect(RectTransform& rect, Vector2 screen) const;
    void LayOver(RectTransform& rect, Vector2 screen);
    void PlaceBefore(const Camera& camera, RectTransform& rect, Vector2 screen);

    /// What a camera-space canvas was last placed for.
    struct Placement {
        const Camera* camera = nullptr;
        uint64_t cameraVersion = 0; ///< The camera's world version.
        Vector2 screen;             ///< Pixels.
        float worldScale = 0;       ///< World units a canvas unit.
        float planeDistance = 0;    ///< World units.
        bool operator==(const Placement&) const = default;
    };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float planeDistance = 100; ///< World units in front of the camera, for a camera-space canvas.
    Ref<Camera> worldCamera;
    mutable Ref<RectTransform> rectTransform; ///< Asked for several times a frame.
    float scaleFactor = 1;
    Placement placement;
    uint64_t placedVersion = 0; ///< Its transform's world version once placed.
};

} // namespace engine
