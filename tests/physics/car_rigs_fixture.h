#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// The yard that the two car rigs are tried on, loaded from the real content, seen in portrait.
class CarRigsTest : public engine::testing::EngineTest {
protected:
    static constexpr engine::Vector2 ScreenCentre{270, 480}; ///< Pixels.

    void SetUp() override {
        EngineTest::SetUp();
        engine::Window::SetSize(540, 960);
        engine::Content::SetRoot(std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content");
        engine::Content::SetGame("test");
        scene = engine::SceneLoading::LoadNow("Test Drive");
        ASSERT_NE(scene, nullptr);
        Step();
    }

    /// The component of the object at a path of names from a root of the yard.
    template <class T>
    T& Find(std::string_view path) const {
        engine::SceneObject* object = scene->Find(path);
        if (!object) throw std::runtime_error("no object at " + std::string(path));
        T* component = object->GetComponent<T>();
        if (!component) throw std::runtime_error("the object has no such component");
        return *component;
    }

    /// Presses, then moves the pointer by `pixels` over `frames` frames, holding it down.
    void Drag(engine::Vector2 from, engine::Vector2 pixels, int frames) {
        PointerDown(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            engine::InputFeed::PointerMoved(from + pixels * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
    }

    engine::Scene* scene = nullptr;
};

} // namespace octolane::testing
