/*
 * Exercises mesh effects on world text, the quad layout of UI vertex streams, and a shadow placed
 * by looking for the floor. A counting effect isolates the timing of the shared base class from
 * any vertex work, and the shake effect is then measured by how far vertices stray from rest. The
 * stream test works on plain data, while the others step the engine and inspect the scene
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/text/world_text.h"
#include "graphics/effects/base_text_effect.h"
#include "graphics/effects/raycasted_shadow_imposter.h"
#include "graphics/effects/ui_vertex_quads.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// Counts its applications and moves nothing.
class CountingEffect : public BaseTextEffect {
public:
    int applications = 0;
    // Lets tests set the rate directly, where the shake effect needs reflection.
    void SetRate(float rate) { animationRate = rate; }

protected:
    // Leaves both vertex lists alone, so the count depends on scheduling and nothing else.
    void ApplyEffect(const std::vector<engine::TextVertex>&, std::vector<engine::TextVertex>&) override {
        ++applications;
    }
};
REFLECT(CountingEffect, BaseTextEffect) {}

class Effects : public engine::testing::EngineTest {
protected:
    template <class Effect>
    Effect& OnText(std::string_view text = "shake") {
        SceneObject& object = SceneObject::Create("Label");
        // The text is in place before the effect is added, so the effect never starts on an object
        // without one.
        object.AddComponent<engine::WorldText>().SetText(text);
        return object.AddComponent<Effect>();
    }
    void Quarters(int count) { Step(count, 4); }
};

TEST_F(Effects, AnEffectAppliesAtItsRateAndDisablingStopsIt) {
    CountingEffect& effect = OnText<CountingEffect>();
    effect.SetRate(4);
    Step(1, 4);
    // Taken after the first step, so whatever was applied on starting is left out of the
    // difference.
    int first = effect.applications;
    Quarters(4);
    EXPECT_EQ(effect.applications - first, 4) << "every quarter second";
    // A routine surviving any of these cycles would add its own applications to the four expected.
    for (int cycle = 0; cycle < 3; ++cycle) {
        effect.SetEnabled(false);
        effect.SetEnabled(true);
    }
    int before = effect.applications;
    Quarters(4);
    EXPECT_EQ(effect.applications - before, 4) << "still one routine after enabling again";
}

TEST_F(Effects, ARateOfZeroAppliesOnce) {
    CountingEffect& effect = OnText<CountingEffect>();
    effect.SetRate(0);
    // Eight quarters are two seconds, ample time for an unwanted second application.
    Quarters(8);
    EXPECT_EQ(effect.applications, 1);
}

TEST_F(Effects, AShakeStaysNearItsRestUnlessItDegenerates) {
    for (bool degenerative : {false, true}) {
        SCOPED_TRACE(degenerative ? "degenerative" : "from rest");
        ShakeVertexTextEffect& shake = OnText<ShakeVertexTextEffect>("MMMM");
        engine::TypeOf<ShakeVertexTextEffect>().FindField("isDegenerative")->Set(&shake, degenerative);
        engine::TypeOf<ShakeVertexTextEffect>().FindField("animationRate")->Set(&shake, 60.0f);
        auto& text = *shake.Object().GetComponent<engine::WorldText>();
        // Forces the mesh to be built now, so that the vertices copied next are the resting ones.
        text.ForceMeshUpdate(true);
        std::vector<engine::TextVertex> rest = text.GetTextInfo().vertices;
        Step(120);
        // Holds the greatest distance of any vertex from its rest position after the shaking.
        float farthest = 0;
        for (size_t i = 0; i < rest.size(); ++i)
            farthest = std::max(farthest, (text.MutableVertices()[i].position - rest[i].position).Magnitude());
        // Shaken from rest, a vertex is off by at most 1 on each axis, so by at most sqrt(3),
        // about 1.73. A degenerative shake starts from the previous result, so offsets add up and
        // pass 2.
        if (degenerative)
            EXPECT_GT(farthest, 2.0f);
        else
            EXPECT_LE(farthest, std::sqrt(3.0f) + 1e-4f);
    }
}

TEST_F(Effects, UIStreamsAreReadAndWrittenSixRecordsAQuad) {
    // 13 / 6 leaves a remainder of one, so a partial quad at the end must not be counted.
    std::vector<engine::UIVertex> stream(13);
    EXPECT_EQ(UIVertexListExtensions::GetQuadCount(stream), 2);
    UIVertexQuad quad;
    quad.bl.position = {1, 0, 0};
    quad.tl.position = {2, 0, 0};
    quad.tr.position = {3, 0, 0};
    quad.br.position = {4, 0, 0};
    UIVertexListExtensions::SetQuadAtIndex(stream, 1, quad);
    // The order is bl, tl, tr, tr, br, bl: two triangles sharing the diagonal from bl to tr.
    const float expected[] = {1, 2, 3, 3, 4, 1};
    for (int i = 0; i < 6; ++i) {
        // Quad 0 fills records 0 to 5 and quad 1 fills 6 to 11, so writing quad 1 must leave the
        // first six at zero.
        EXPECT_EQ(stream[static_cast<size_t>(i)].position, Vector3::Zero());
        EXPECT_EQ(stream[static_cast<size_t>(6 + i)].position.x, expected[i]);
    }
    UIVertexQuad back;
    UIVertexListExtensions::GetQuadAtIndex(stream, 1, back);
    EXPECT_EQ(back.br.position, Vector3(4, 0, 0));
}

TEST_F(Effects, AShadowSitsOnTheFloorBelowOrStaysPut) {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0, 1.5f, 0});
    floor.AddComponent<engine::BoxCollider>();
    SceneObject& car = SceneObject::Create("Car");
    car.GetTransform().SetPosition({0, 3, 0});
    SceneObject& shadow = SceneObject::Create("Shadow", &car.GetTransform());
    shadow.AddComponent<RaycastedShadowImposter>();
    Step(2);
    // A unit box centred at 1.5 has its top at 2; the shadow floats 0.05 above that.
    EXPECT_NEAR(shadow.GetTransform().Position().y, 2.05f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(shadow.GetTransform().Forward(), Vector3::Up()), 1, 1e-4f) << "facing along the normal";
    // The car moves first because the shadow is its child. In the other order the car's move would
    // carry the shadow a further 10 along x.
    car.GetTransform().SetPosition({10, 3, 0});
    shadow.GetTransform().SetPosition({10, 3, 0});
    Step(2);
    EXPECT_EQ(shadow.GetTransform().Position(), Vector3(10, 3, 0)) << "nothing below";
}

} // namespace
} // namespace octolane
