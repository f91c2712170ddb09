/*
 * Watches a shaken UI image through the vertices the canvas would draw. Each test builds one image
 * with a shake effect, steps time, and compares snapshots of the drawn corners. What matters is
 * when the snapshots differ: the effect should change the mesh at its own rate and hold it still
 * in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/ui/drawing/canvas_draw_list.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/image.h"
#include "graphics/effects/base_animated_text_effect.h"

namespace octolane {
namespace {

using engine::UIVertex;

class AnimatedMeshEffects : public engine::testing::UITest {
protected:
    ShakeVertexMeshEffect& ShakenImage(float rate) {
        MakeCanvas();
        engine::RectTransform& rect = Element("Badge", {0.5f, 0.5f}, {0, 0}, {100, 60});
        rect.Object().AddComponent<engine::Image>();
        auto& shake = rect.Object().AddComponent<ShakeVertexMeshEffect>();
        // Rate and strength are set through reflection by field name, so renaming either field in
        // the effect breaks this helper at run time, not when compiling.
        engine::TypeOf<ShakeVertexMeshEffect>().FindField("animationRate")->Set(&shake, rate);
        engine::TypeOf<ShakeVertexMeshEffect>().FindField("strength")->Set(&shake, engine::Vector3(4, 4, 0));
        return shake;
    }

    /// The corners the canvas would draw now, one after another as its triangles run.
    static std::vector<UIVertex> Drawn() {
        std::span<const engine::UIDrawBatch> batches = engine::CanvasDrawList::Overlay();
        // The image is the one thing this fixture draws, so its corners are in the first batch.
        return batches.empty() ? std::vector<UIVertex>{} : batches.front().mesh.TriangleStream();
    }

    static bool Same(const std::vector<UIVertex>& a, const std::vector<UIVertex>& b) {
        // Streams of different length count as different, which also keeps the loop within both.
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].position != b[i].position) return false;
        return true;
    }
};

TEST_F(AnimatedMeshEffects, AShakeMovesEachCornerWithinItsStrengthAtItsRate) {
    ShakeVertexMeshEffect& shake = ShakenImage(4);
    // With the effect off the canvas gives the unshaken corners, the baseline for the distances
    // below.
    shake.SetEnabled(false);
    std::vector<UIVertex> rest = Drawn();
    shake.SetEnabled(true);
    Step(1, 4);

    std::vector<UIVertex> shaken = Drawn();
    ASSERT_EQ(shaken.size(), 6u) << "one quad as a stream of two triangles";
    EXPECT_FALSE(Same(shaken, rest));
    for (size_t i = 0; i < rest.size(); ++i) {
        EXPECT_LE(std::fabs(shaken[i].position.x - rest[i].position.x), 4.0f);
        EXPECT_LE(std::fabs(shaken[i].position.y - rest[i].position.y), 4.0f);
    }
    // The stream runs through corners 0, 1, 2, 2, 3, 0. Records 2 and 3 are one corner, as are 0
    // and 5; moving them separately would tear the quad.
    EXPECT_EQ(shaken[2].position, shaken[3].position) << "the quad's shared corners move together";
    EXPECT_EQ(shaken[0].position, shaken[5].position);

    // 5 / 60 is about 0.08 s, well inside the 0.25 s between applications at rate 4.
    Step(5, 60);
    EXPECT_TRUE(Same(Drawn(), shaken)) << "unchanged between applications";
    Step(1, 4);
    EXPECT_FALSE(Same(Drawn(), shaken));
}

TEST_F(AnimatedMeshEffects, ARateOfZeroShakesOnceAndDisablingStopsTheRoutine) {
    ShakeVertexMeshEffect& once = ShakenImage(0);
    Step(1, 4);
    std::vector<UIVertex> first = Drawn();
    Step(4, 4);
    EXPECT_TRUE(Same(Drawn(), first));

    engine::TypeOf<ShakeVertexMeshEffect>().FindField("animationRate")->Set(&once, 4.0f);
    // Repeated switching would pile up routines if disabling left one running, and the count below
    // would then exceed four.
    for (int cycle = 0; cycle < 3; ++cycle) {
        once.SetEnabled(false);
        once.SetEnabled(true);
    }
    int changes = 0;
    std::vector<UIVertex> last = Drawn();
    // 70 frames at 60 a second last about 1.17 s: room for four intervals of 0.25 s but not for a
    // fifth.
    for (int frame = 0; frame < 70; ++frame) {
        Step(1, 60);
        std::vector<UIVertex> now = Drawn();
        if (!Same(now, last)) ++changes;
        last = now;
    }
    EXPECT_EQ(changes, 4) << "one routine, four applications a second";
}

} // namespace
} // namespace octolane
