#pragma once

#include "engine/math/color.h"
#include "engine/render/resources/texture.h"

namespace engine {
class Camera;
}

/// One render of a camera into a texture that the caller owns (and destroys), opaque or with its background made
/// transparent.
namespace octolane::CameraCaptureUtil {

/// What the engine's main camera sees, 24-bit RGB; black, with a note, when there is no main camera.
engine::Texture2D& CaptureScreen(int width, int height);
/// Leaves the camera with no target texture and the screen as the active target, whatever they were before.
engine::Texture2D& Capture(engine::Camera& camera, int width, int height, engine::TextureFormat format);
/// Renders on black and on white, and takes from the difference how much each pixel covers.
engine::Texture2D& CaptureTransparent(engine::Camera& camera, int width, int height);
/// The straight-alpha colour of a pixel rendered on black and on white; the red channel decides the alpha.
engine::Color GetColor(engine::Color blackPixel, engine::Color whitePixel);
float GetAlpha(float pColorWhenZero, float pColorWhenOne);

} // namespace octolane::CameraCaptureUtil
