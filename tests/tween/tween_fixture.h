#pragma once

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// A run with one scene object to tween, stepped in frames of exactly a quarter second (or a tenth).
class TweenTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = engine::SceneObject::Create("Target");
    }

    void Quarters(int count) { Step(count, 4); }
    void Tenths(int count) { Step(count, 10); }

    engine::Transform& GetTransform() { return object->GetTransform(); }

    engine::Ref<engine::SceneObject> object;
};

} // namespace octolane::testing
