#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/resources/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// What a camera fills its viewport with before it draws.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A view of the world, drawn each frame in order of depth into the screen or a render texture: perspective or
/// orthographic, with a culling mask of 32 layers and a viewport rectangle of 0..1.
class Camera : public Component {
public:
    /// Raised just before and just after the camera draws, every time it does.
    Event<Camera&> PreRender;
    Event<Camera&> PostRender;

    /// The first enabled camera tagged "MainCamera"; nullptr when there is none.
    static Camera* Main();
    /// Enabled cameras, in the order in which they draw.
    static std::vector<Camera*> AllCameras();

    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float NearClipPlane() const { return nearClipPlane; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }
    uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t value) { cullingMask = value; }
    /// Normalised viewport: (0, 0, 1, 1) is the whole target.
    Rect GetRect() const { return rect; }
    void SetRect(Rect value) { rect = value; }
    /// Cameras draw from the lowest depth up.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    RenderTexture* TargetTexture() const { return targetTexture.Get(); }
    void SetTargetTexture(RenderTexture* value) { targetTexture = value; }

    static constexpr int LayerCount = 32;
    /// A distance a layer beyond which its things are not drawn, in world units; 0 leaves a layer to the far plane.
    const std::array<float, LayerCount>& LayerCullDistances() const { return layerCullDistances; }
    /// Takes the first 32 distances; layers past the end of a shorter list go back to 0.
    void SetLayerCullDistances(std::span<const float> distances);
    /// Whether those distances are measured from the camera in every direction, rather than along its view.
    bool LayerCullSpherical() const { return layerCullSpherical; }
    void SetLayerCullSpherical(bool value) { layerCullSpherical = value; }
    /// Whether a thing of the layer whose bounds are centred there is nearer than its layer's distance.
    bool WithinLayerCullDistance(int layer, Vector3 center) const;

    /// The viewport in pixels of its target.
    RectInt PixelRect() const;
    int PixelWidth() const { return PixelRect().width; }
    int PixelHeight() const { return PixelRect().height; }
    float Aspect() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    /// Screen points are pixels of the target, origin bottom left; z is world units in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    /// Draws the camera now, into its target, mid-frame if need be.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT_FRIEND(Camera);

    float fieldOfView = 60.0f; ///< Degrees, vertical.
    bool orthographic = false;
    float orthographicSize = 5.0f; ///< Half the view's height, world units.
    float nearClipPlane = 0.3f;    ///< World units.
    float farClipPlane = 1000.0f;  ///< World units.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    uint32_t cullingMask = 0xffffffffu;
    Rect rect{0, 0, 1, 1};
    float depth = -1.0f;
    Ref<RenderTexture> targetTexture;
    std::array<float, LayerCount> layerCullDistances{};
    bool layerCullSpherical = false;
};

} // namespace engine
