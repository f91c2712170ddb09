#include <gtest/gtest.h>

#include <array>

#include "engine/core/event.h"
#include "engine/core/run.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

RunLocal<Event<int>> announced;
void Note(int) {}

TEST(Runs, TwoRunsInOneProcessShareNothing) {
    Run::Begin();
    SceneObject::Create("from the first run");
    announced->Add(&Note);
    float first = Random::Value();
    size_t objects = ObjectTable::LiveCount();
    EXPECT_GT(objects, 0u);
    World::Teardown();

    Run::Begin();
    EXPECT_EQ(ObjectTable::LiveCount(), 0u);
    EXPECT_TRUE(announced->Empty());
    EXPECT_EQ(Random::Value(), first) << "the random source starts again";
    EXPECT_EQ(World::ActiveScene()->RootObjects().size(), 0u);
    World::Teardown();
    Run::Begin();
}

/// Of a size that little else has, so that the block it leaves is still the first of its kind when it is made again.
struct Tally {
    int count = 0;
    std::array<char, 1400> notes{};
};
RunLocal<Tally> tally;

TEST(Runs, AValueMadeAgainInALaterRunTakesTheBlockOfTheOneGone) {
    Run::Begin();
    const Tally* first = &*tally;
    tally->count = 3;
    Run::Begin();
    EXPECT_EQ(tally->count, 0) << "made afresh";
    EXPECT_EQ(&*tally, first) << "in the recycled block of the one before";
    Run::Begin();
}

} // namespace
} // namespace engine
