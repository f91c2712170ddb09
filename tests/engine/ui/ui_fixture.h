#pragma once

#include <string_view>

#include "engine/render/resources/shader.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace engine::testing {

/// A screen of a given size with one overlay canvas that scales a 540 x 960 layout to it.
class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The shader library of a run is built on its first use and the last run's is released then, which must
        // happen before this run's objects exist: a released object's handle can match a new one's.
        Shader::Find("Sprites/Default");
    }

    void MakeCanvas(Vector2Int screen = {540, 960}) {
        Window::SetSize(screen.x, screen.y);
        canvasObject = &SceneObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler.matchWidthOrHeight = 0.5f;
        UISystem::UpdateLayout();
    }

    /// An element under the parent (the canvas when none), at an anchored position with a size.
    RectTransform& Element(std::string_view name, Vector2 anchor, Vector2 position, Vector2 size,
                           RectTransform* parent = nullptr) {
        SceneObject& object =
            SceneObject::Create(name, parent ? &parent->GetTransform() : &canvasObject->GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine::testing
