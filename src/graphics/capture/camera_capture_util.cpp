#include "graphics/capture/camera_capture_util.h"

#include "engine/core/log.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/world.h"
#include "graphics/capture/texture_utility.h"

namespace octolane::CameraCaptureUtil {

using engine::Color;
using engine::Texture2D;
using engine::TextureFormat;

namespace {

constexpr int CaptureDepthBits = 24;

} // namespace

Texture2D& CaptureScreen(int width, int height) {
    if (engine::Camera* main = engine::Camera::Main()) return Capture(*main, width, height, TextureFormat::RGB24);
    engine::Log::Info("No main camera available");
    return TextureUtility::Create(width, height, Color::Black());
}

Texture2D& Capture(engine::Camera& camera, int width, int height, TextureFormat format) {
    engine::RenderTexture& target = engine::RenderTexture::Create(width, height, CaptureDepthBits, "Capture");
    camera.SetTargetTexture(&target);
    engine::RenderTexture::SetActive(&target);
    camera.Render();
    Texture2D& picture = Texture2D::Create(width, height, format, "Capture");
    picture.ReadPixels({0, 0, width, height}, 0, 0);
    picture.Apply();
    camera.SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(nullptr);
    engine::DestroyImmediate(target);
    return picture;
}

Texture2D& CaptureTransparent(engine::Camera& camera, int width, int height) {
    engine::CameraClearFlags clearFlags = camera.ClearFlags();
    Color background = camera.BackgroundColor();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color::Black());
    Texture2D& onBlack = Capture(camera, width, height, TextureFormat::RGB24);
    camera.SetBackgroundColor(Color::White());
    Texture2D& onWhite = Capture(camera, width, height, TextureFormat::ARGB32);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Color black = onBlack.GetPixel(x, y);
            Color white = onWhite.GetPixel(x, y);
            if (black != white) onWhite.SetPixel(x, y, GetColor(black, white));
        }
    }
    onWhite.Apply();
    engine::DestroyImmediate(onBlack);
    camera.SetBackgroundColor(background);
    camera.SetClearFlags(clearFlags);
    return onWhite;
}

Color GetColor(Color blackPixel, Color whitePixel) {
    float alpha = GetAlpha(blackPixel.r, whitePixel.r);
    if (alpha <= 0) return {0, 0, 0, alpha};
    return {blackPixel.r / alpha, blackPixel.g / alpha, blackPixel.b / alpha, alpha};
}

float GetAlpha(float pColorWhenZero, float pColorWhenOne) { return pColorWhenZero + 1 - pColorWhenOne; }

} // namespace octolane::CameraCaptureUtil
