#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "input/touch/clickable.h"

namespace octolane {

/// A pane that fills its parent; it keeps no device-specific insets.
class IPhoneXAwarePane : public engine::Component {
public:
    void ApplyInsets();

    void OnStart() override { ApplyInsets(); }
};

/// Switches for the graphic raycaster of the nearest canvas above a transform; with no canvas they do nothing.
namespace CanvasUtil {
void InstallGraphicRaycasterOnCanvas(engine::Transform& transform);
void UninstallGraphicRaycasterOnCanvas(engine::Transform& transform);
} // namespace CanvasUtil

/// A plain click receiver.
class SimpleButton : public Clickable {};

/// Marks a screen that starts with nothing selected; it does nothing of its own.
class UnselectAllOnStart : public engine::Component {};

} // namespace octolane
