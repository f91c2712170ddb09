/*
 * Pins a marker to a world position and keeps it within a frame inset from its parent. OnStart
 * works out that frame once; each update then carries the target's position from the main camera
 * to the UI camera, clamps it to the frame and turns the arrow. Whether the target lies inside the
 * frame drives the fade. SetClientFace and SetupForDestinationSpot switch between the two icons,
 * of which one hides the other.
 */
#include "games/mirlow/hud/spot_indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "flow/loading/ui_camera.h"
#include "games/mirlow/fare/potential_spot.h"
#include "games/mirlow/hud/client_cartridge.h"
#include "games/mirlow/hud/game_hud.h"
#include "graphics/cameras/camera_extensions.h"
#include "graphics/cameras/main_camera.h"

namespace octolane {

constexpr float FadeSeconds = 0.25f;

void MRW_SpotIndicator::SetClientFace(engine::Sprite* sprite) {
    if (landmarkIcon) landmarkIcon->Object().SetActive(false);
    if (faceIcon) faceIcon->Object().SetActive(true);
    if (face) SetSpriteAtNativeSize(*face, sprite);
    if (faceOutline) SetSpriteAtNativeSize(*faceOutline, sprite);
}

void MRW_SpotIndicator::SetupForDestinationSpot(MRW_PotentialSpot& spot) {
    // Child 0 is taken each time, so the loop ends only because DestroyImmediate lowers the child
    // count at once; a deferred destruction would keep it turning.
    while (landmarkIcon->ChildCount() > 0)
        engine::DestroyImmediate(landmarkIcon->GetChild(0).Object());
    // The previous icon is gone by now, so a landmark whose kind has no template leaves the holder
    // shown but empty.
    if (engine::SceneObject* prefab = MRW_GameHud::Instance()->GetLandmarkImagePrefab(spot.landmarkName)) {
        engine::SceneObject& icon = engine::Instantiate(*prefab, landmarkIcon.Get());
        if (auto* rect = icon.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    }
    landmarkIcon->Object().SetActive(true);
    if (faceIcon) faceIcon->Object().SetActive(false);
}

void MRW_SpotIndicator::OnStart() {
    auto* parent = GetTransform().Parent();
    auto* parentRect = parent ? parent->Object().GetComponent<engine::RectTransform>() : nullptr;
    engine::Rect frame = parentRect ? parentRect->GetRect() : engine::Rect{};
    // The margin comes off both sides. A parent of 800 by 600 with a margin of 50 gives 700 by
    // 500, running from (-350, -250) to (350, 250) around the centre.
    float width = frame.width - 2 * parentFrameMargin;
    float height = frame.height - 2 * parentFrameMargin;
    parentFrameRect = engine::Rect{-width / 2, -height / 2, width, height};
}

void MRW_SpotIndicator::OnEnable() {
    UpdateableBehaviour::OnEnable();
    // Built the first time the marker is enabled with a canvas group, then kept for later
    // enablings.
    if (!fadeTween && canvasGroup) fadeTween.emplace(*canvasGroup, false);
    ApplyUpdate();
}

void MRW_SpotIndicator::OnUpdate() {
    if (!worldTransform) return;
    // Looked up again at each update until a UI camera turns up, then kept.
    if (!uiCamera && UICamera::Instance()) uiCamera = UICamera::Instance()->GetCamera();
    engine::Camera* mainCamera = MainCamera::Instance() ? MainCamera::Instance()->GetCamera() : nullptr;
    if (!mainCamera || !uiCamera) return;
    engine::Scene* cameraScene = mainCamera->Object().GetScene();
    if (!cameraScene || !cameraScene->IsLoaded()) {
        engine::Log::Error("Camera's scene is not loaded", this);
        return;
    }
    // The world position set here is read back below as an anchored position, which can be
    // compared with the frame.
    GetTransform().SetPosition(CameraExtensions::WorldPositionFromOtherCameraWorldPosition(*uiCamera, *mainCamera,
                                                                                           worldTransform->Position()));

    auto* rect = Object().GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector2 p = rect->AnchoredPosition() + offset;
    const engine::Rect& frame = parentFrameRect;
    // Must be tested before the clamp, which moves an outside point onto the edge and so hides
    // that it was outside.
    bool inside = frame.Contains(p);
    if (fadeTween) fadeTween->Fade(!inside, FadeSeconds);
    p.x = std::clamp(p.x, frame.x, frame.x + frame.width);
    p.y = std::clamp(p.y, frame.y, frame.y + frame.height);
    rect->SetAnchoredPosition(p);

    engine::Vector2 direction = p.Normalized();
    if (graphic) {
        // The angle from atan2 starts at the right-hand axis, so 90 degrees come off for an arrow
        // drawn pointing up: a marker at (0, 250) gives 90 - 90 = 0, and one at (350, 0) gives
        // -90.
        float degrees = std::atan2(direction.y, direction.x) * 57.29578f - 90.0f;
        graphic->SetRotation(engine::Quaternion::Euler({0, 0, degrees}));
    }
    if (upRightGraphic) upRightGraphic->SetRotation(engine::Quaternion::Identity());
}

REFLECT(MRW_SpotIndicator, UpdateableBehaviour) {
    FIELDS(worldTransform, uiCamera, offset, canvasGroup, graphic, upRightGraphic, landmarkIcon, faceIcon, face,
           faceOutline, parentFrameMargin, parentFrameRect);
}

} // namespace octolane
