/*
 * Drives particle systems through whole frames and checks their counts, motion, stop reports,
 * drawing and heap use. MakeSystem hands out an inactive object, so a test can set the modules
 * before SetActive(true) lets the system start; after that Step, Simulate or Emit moves it on.
 * Fixed seeds make the results repeat. The content tests instead write a YAML template, load it
 * and instantiate it. Tests that count allocations first run a warm-up, since the first use may
 * fill lists that are kept afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/content_fixture.h"
#include "engine/content/template.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Counts the stop reports of the particle system on its object.
class StopCounter : public Component, public ParticleStopListener {
public:
    void OnParticleSystemStopped(ParticleSystem&) override { ++stops; }
    int stops = 0;
};
REFLECT(StopCounter, Component) {}

class Particles : public testing::EngineTest {
protected:
    /// A system that emits by rate alone, with a fixed seed and long-lived particles.
    ParticleSystem& MakeSystem(std::string_view name = "Sparks", Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        // Deactivated before the component is added, so that the system cannot start playing with
        // settings the test has yet to change.
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        // Ten seconds outlast the tests that keep this value, so there the particle count equals
        // the number emitted.
        system.Main().startLifetime = 10.0f;
        system.Main().useAutoRandomSeed = false;
        system.Main().randomSeed = 7;
        return system;
    }
};

TEST_F(Particles, RateAndBurstsEmitTheirCountsOverTime) {
    ParticleSystem& system = MakeSystem();
    system.Emission().rateOverTime = 10;
    system.Emission().bursts.push_back({.time = 0.5f, .count = 5.0f});
    // Fires at 1.5, 1.6 and 1.7 s, 2 particles each time, 6 in all.
    system.Emission().bursts.push_back({.time = 1.5f, .count = 2.0f, .cycles = 3, .interval = 0.1f});
    system.Main().duration = 2.0f;
    system.Object().SetActive(true);
    ASSERT_TRUE(system.IsPlaying());

    // 29 frames are 0.48 s: four particles by rate, with the burst at 0.5 s still to come.
    Step(29);
    EXPECT_EQ(system.ParticleCount(), 4);
    // At 0.52 s the rate has given 5 and the first burst another 5.
    Step(2);
    EXPECT_EQ(system.ParticleCount(), 10);
    Step(29);
    EXPECT_EQ(system.ParticleCount(), 15);
    // At 2 s the first cycle is complete: 20 by rate, 5 and 6 from the bursts.
    Step(60);
    EXPECT_EQ(system.ParticleCount(), 20 + 5 + 6);
    Step(60); // the second cycle repeats the bursts
    // At 3 s the first burst has come again, at 2.5 s, but the second is not due again until 3.5 s
    // and still stands at 6.
    EXPECT_EQ(system.ParticleCount(), 30 + 10 + 6);
}

TEST_F(Particles, TheStopCallbackComesOnceTheLastParticleHasDied) {
    ParticleSystem& system = MakeSystem();
    StopCounter& counter = system.Object().AddComponent<StopCounter>();
    system.Main().looping = false;
    system.Main().duration = 1.0f;
    // Twice the duration, so that the end of emission and the death of the last particle fall a
    // second apart.
    system.Main().startLifetime = 2.0f;
    system.Main().stopAction = ParticleStopAction::Callback;
    system.Emission().rateOverTime = 0;
    system.Emission().bursts.push_back({.time = 0.0f, .count = 3.0f});
    system.Object().SetActive(true);

    // 1.17 s: emission has ended at 1 s, but the particles of the burst live until 2 s.
    Step(70);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_EQ(system.ParticleCount(), 3);
    EXPECT_EQ(counter.stops, 0);
    // 2.17 s in all, just past the end of the last particle.
    Step(60);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(counter.stops, 1);
    EXPECT_TRUE(system.IsStopped());
    // More frames after the stop must not report it again.
    Step(10);
    EXPECT_EQ(counter.stops, 1);
}

TEST_F(Particles, StoppingEmissionLetsTheLiveParticlesRunOutAndClearingEndsAtOnce) {
    ParticleSystem& system = MakeSystem();
    StopCounter& counter = system.Object().AddComponent<StopCounter>();
    system.Main().startLifetime = 0.5f;
    system.Main().stopAction = ParticleStopAction::Callback;
    system.Object().SetActive(true);
    Step(30);
    system.Stop();
    EXPECT_GT(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsAlive());
    // Half a second is 30 frames; the extra one sees the youngest particles out.
    Step(31);
    EXPECT_EQ(counter.stops, 1);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    Step(30);
    // No step follows before the checks, so the clearing and the second report both happen within
    // this call.
    system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(counter.stops, 2);
}

TEST_F(Particles, LiveParticlesAreReadAndWrittenBack) {
    ParticleSystem& system = MakeSystem();
    system.Main().startSpeed = 0.0f;
    system.Main().maxParticles = 4;
    system.Object().SetActive(true);
    system.Emit(3);

    // Shorter than the three live particles, so the read has to stop at the size of the buffer.
    std::vector<Particle> buffer(2);
    ASSERT_EQ(system.GetParticles(buffer), 2);
    buffer[0].position = {1, 2, 3};
    buffer[1].remainingLifetime = 0;
    // Replaces the whole list: the third particle, which was not read, is gone.
    system.SetParticles(buffer);
    // A particle with no life left is still counted until the next step removes it.
    ASSERT_EQ(system.ParticleCount(), 2);
    EXPECT_EQ(system.Particles()[0].position, Vector3(1, 2, 3));
    Step();
    EXPECT_EQ(system.ParticleCount(), 1); // the one with no life left died

    // Ten are written back, but the maximum of 4 holds here too.
    std::vector<Particle> many(10, system.Particles()[0]);
    system.SetParticles(many);
    EXPECT_EQ(system.ParticleCount(), 4);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    ParticleSystem& a = MakeSystem("a");
    ParticleSystem& b = MakeSystem("b");
    ParticleSystem& c = MakeSystem("c");
    // Differs from the others in its seed alone, so a different position can be put down to the
    // seed.
    c.Main().randomSeed = 8;
    for (ParticleSystem* system : {&a, &b, &c}) {
        system->Main().startSpeed = ValueRange(1, 5);
        system->Shape().shapeType = ParticleShapeType::Sphere;
        system->Object().SetActive(true);
    }
    Step(30);
    // Equal counts are required before the loop, which indexes both lists by the count of the
    // first.
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    // Without this the loop could pass by comparing nothing.
    ASSERT_GT(a.ParticleCount(), 0);
    for (int i = 0; i < a.ParticleCount(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].randomSeed, b.Particles()[i].randomSeed);
    }
    EXPECT_NE(a.Particles()[0].position, c.Particles()[0].position);
}

TEST_F(Particles, PlayStopAndSimulateReachTheChildrenAndSimulateLeavesThemPaused) {
    ParticleSystem& parent = MakeSystem("parent");
    parent.Main().playOnAwake = false;
    ParticleSystem& child = MakeSystem("child", &parent.GetTransform());
    // Neither system starts by itself, so what happens below comes from calls on the parent.
    child.Main().playOnAwake = false;
    parent.Object().SetActive(true);
    child.Object().SetActive(true);
    EXPECT_TRUE(parent.IsStopped());

    // One second at the default rate gives the child 10 particles, though the call is made on the
    // parent.
    parent.Simulate(1.0f);
    EXPECT_TRUE(parent.IsPaused());
    EXPECT_TRUE(child.IsPaused());
    EXPECT_EQ(child.ParticleCount(), 10);
    // Frames pass a paused system by, so the count must hold.
    Step(30);
    EXPECT_EQ(child.ParticleCount(), 10);
    // The last argument carries on from the present state: 10 + 5 = 15, where a restart would
    // leave 5.
    parent.Simulate(0.5f, true, false);
    EXPECT_EQ(child.ParticleCount(), 15);

    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    // Passing false limits the stop to the parent; the plain call below takes the child as well.
    parent.Stop(false);
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_TRUE(child.IsEmitting());
    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());
}

TEST_F(Particles, ShapesPlaceAndAimTheirParticles) {
    struct Case {
        ParticleShapeType type;
        // A plain function pointer is enough, since the lambdas capture nothing.
        bool (*holds)(const Particle&);
    };
    // Each check allows a little for rounding where lengths or angles are computed. Sphere, cone,
    // circle and edge use the radius of 2 set below, while the box keeps to half a unit either
    // side of the center whatever the radius.
    const Case cases[] = {
        {ParticleShapeType::Sphere,
         [](const Particle& p) {
             return p.position.Magnitude() <= 2.0001f && Vector3::Angle(p.position, p.velocity) < 0.1f;
         }},
        {ParticleShapeType::Cone,
         [](const Particle& p) {
             return p.position.z == 0 && p.position.Magnitude() <= 2.0001f &&
                    Vector3::Angle(Vector3::Forward(), p.velocity) <= 25.01f;
         }},
        {ParticleShapeType::Box,
         [](const Particle& p) {
             return std::fabs(p.position.x) <= 0.5f && std::fabs(p.position.y) <= 0.5f &&
                    std::fabs(p.position.z) <= 0.5f && p.velocity == Vector3::Forward() * 3.0f;
         }},
        {ParticleShapeType::Circle,
         [](const Particle& p) { return p.position.z == 0 && p.position.Magnitude() <= 2.0001f && p.velocity.z == 0; }},
        {ParticleShapeType::Edge,
         [](const Particle& p) {
             return p.position.y == 0 && p.position.z == 0 && std::fabs(p.position.x) <= 2.0f &&
                    p.velocity == Vector3::Up() * 3.0f;
         }},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = MakeSystem();
        system.Main().startSpeed = 3.0f;
        system.Main().playOnAwake = false;
        system.Shape().shapeType = c.type;
        system.Shape().radius = 2.0f;
        system.Object().SetActive(true);
        // The particles are read with no step in between, so they are still where the shape placed
        // them, with their starting velocity.
        system.Emit(50);
        for (const Particle& particle : system.Particles())
            EXPECT_TRUE(c.holds(particle)) << "shape " << static_cast<int>(c.type);
    }
}

TEST_F(Particles, GravityAndTheChangesOverLifetimeShapeAParticle) {
    ParticleSystem& system = MakeSystem();
    system.Main().playOnAwake = false;
    system.Main().startSpeed = 0.0f;
    system.Main().startLifetime = 2.0f;
    system.Main().gravityModifier = 1.0f;
    // Without a shape the particle starts at the system's own position.
    system.Shape().enabled = false;
    system.ColorOverLifetime().enabled = true;
    system.ColorOverLifetime().color = Gradient::Between(Color::White(), Color(1, 0, 0, 0));
    system.SizeOverLifetime().enabled = true;
    system.SizeOverLifetime().size = Curve::Linear(0, 1, 1, 0);
    system.VelocityOverLifetime().enabled = true;
    system.VelocityOverLifetime().velocity = {1, 0, 0};
    // Leaves the one particle from Emit as the only one to look at.
    system.Emission().enabled = false;
    system.Object().SetActive(true);
    system.Play();
    system.Emit(1);
    // One second is half of the two-second life, so color and size are read at 0.5: green and
    // alpha fall from 1 to 0.5, and so does the size. Not restarting keeps the particle that was
    // emitted.
    system.Simulate(1.0f, false, false);

    const Particle& particle = system.Particles()[0];
    EXPECT_NEAR(particle.velocity.y, -9.81f, 1e-3f);
    // The velocity over lifetime moves it 1 unit along x in that second.
    EXPECT_NEAR(particle.position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(system.CurrentSize(particle), 0.5f, 1e-4f);
    Color color = system.CurrentColor(particle);
    EXPECT_NEAR(color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
}

TEST_F(Particles, ASizeOverLifetimeWithNoKeysLeavesTheSizeAndCostsNothingToMake) {
    int64_t allocations = 0;
    {
        testing::CountedAllocations counted;
        ParticleSizeOverLifetime module;
        // Read before the scope ends, so that the making of the module is measured alone.
        allocations = counted.Count();
    }
    EXPECT_EQ(allocations, 0);
    ParticleSystem& system = MakeSystem();
    system.Main().playOnAwake = false;
    system.Main().startSize = 2.0f;
    // A curve without keys evaluates to 0, which would make the particle vanish if it were
    // applied, so having no keys has to mean no change.
    system.SizeOverLifetime().enabled = true;
    system.Object().SetActive(true);
    system.Emit(1);
    EXPECT_EQ(system.CurrentSize(system.Particles()[0]), 2.0f);
}

TEST_F(Particles, HaveRoomForAllTheParticlesTheirSettingsKeepAliveBeforeTheyPlay) {
    struct Case {
        const char* name;
        float rate;
        ValueRange lifetime;
        std::vector<ParticleBurst> bursts;
        float duration = 1.0f;
        float speed = 1.0f;
        int maxParticles = 1000;
    };
    // The cases differ in what limits the number alive. A rate of 40 with lives up to 1.5 s keeps
    // at most about 60; the repeated bursts give up to 27 in each half-second cycle and live
    // through more than two cycles; the capped case would reach 1000 but for its maximum of 60.
    const std::vector<Case> cases = {
        {"rate", 40, {0.5f, 1.5f}, {}},
        {"bursts repeated in short cycles",
         0,
         1.2f,
         {{.time = 0.1f, .count = {5, 9}, .cycles = 3, .interval = 0.05f}},
         0.5f},
        {"rate and bursts, sped up", 25, 0.8f, {{.time = 0, .count = 12.0f}}, 1.0f, 2.0f},
        {"capped", 500, 2.0f, {}, 1.0f, 1.0f, 60},
    };
    // The run's first frame with a system makes what the run keeps, the animation stage's lists among them.
    SceneObject& warmUp = MakeSystem("Warm-up").Object();
    warmUp.SetActive(true);
    Step();
    DestroyImmediate(warmUp);
    // Frame length changes how many particles are born and die in one step, so the room has to
    // suffice at each rate.
    for (double framesPerSecond : {30.0, 60.0, 120.0})
        for (const Case& c : cases) {
            ParticleSystem& system = MakeSystem(c.name);
            system.Main().useAutoRandomSeed = false;
            system.Main().startLifetime = c.lifetime;
            system.Main().duration = c.duration;
            system.Main().simulationSpeed = c.speed;
            system.Main().maxParticles = c.maxParticles;
            system.Emission().rateOverTime = c.rate;
            system.Emission().bursts.assign(c.bursts.begin(), c.bursts.end());
            // Stands outside the counted part, so room made on activation is not held against the
            // system.
            system.Object().SetActive(true);
            int most = 0;
            int64_t allocations = 0;
            // Four seconds, twice the longest life, so the number alive has time to level off.
            for (int frame = 0; frame < 4 * framesPerSecond; ++frame) {
                // Made anew for each frame, so that the test's own work between cases stays out of
                // the total.
                testing::CountedAllocations counted;
                Step(1, framesPerSecond);
                allocations += counted.Count();
                most = std::max(most, system.ParticleCount());
            }
            SCOPED_TRACE(::testing::Message() << c.name << " at " << framesPerSecond << " frames a second");
            EXPECT_EQ(allocations, 0) << "its list never grows in play";
            // The two limits hold the estimate from both sides: large enough for what occurs, yet
            // not simply huge.
            EXPECT_LE(most, system.MostParticles());
            EXPECT_GT(most * 3, system.MostParticles()) << "the room is within three times what is used";
            DestroyImmediate(system.Object());
        }
}

TEST_F(Particles, WorldSpaceParticlesStayBehindWhenTheSystemMoves) {
    ParticleSystem& world = MakeSystem("world");
    ParticleSystem& local = MakeSystem("local");
    world.Main().simulationSpace = ParticleSpace::World;
    for (ParticleSystem* system : {&world, &local}) {
        system->Main().startSpeed = 0.0f;
        system->Main().playOnAwake = false;
        system->Shape().enabled = false;
        // Moved once before the particle is emitted and once after, so the two spaces give
        // different answers.
        system->GetTransform().SetPosition({5, 0, 0});
        system->Object().SetActive(true);
        system->Emit(1);
        system->GetTransform().SetPosition({9, 0, 0});
    }
    EXPECT_EQ(world.Particles()[0].position, Vector3(5, 0, 0));
    // A local particle is stored relative to its system, so it reads as zero and goes along with
    // the move.
    EXPECT_EQ(local.Particles()[0].position, Vector3(0, 0, 0));
}

TEST_F(Particles, AreDrawnAsCameraFacingQuadsInOneDrawCall) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    eye.GetTransform().SetPosition({0, 0, -10});
    // A frame without particles gives the figures to compare with, so that anything else drawn
    // cancels out.
    Step();
    RenderStats empty = Graphics::Stats();

    ParticleSystem& system = MakeSystem();
    system.Main().playOnAwake = false;
    system.Main().startSpeed = 0.0f;
    system.Object().AddComponent<ParticleSystemRenderer>();
    system.Object().SetActive(true);
    system.Emit(20);
    Step();
    EXPECT_EQ(Graphics::Stats().drawCalls, empty.drawCalls + 1);
    // Twenty quads of two triangles each.
    EXPECT_EQ(Graphics::Stats().triangles, empty.triangles + 40);
    Bounds bounds = system.GetComponent<ParticleSystemRenderer>()->GetBounds();
    EXPECT_GE(bounds.Size().x, 1.0f);
}

class ParticleContent : public testing::ContentTest {};

TEST_F(ParticleContent, AnEffectLoadsFromATemplateBurstsAndDestroysItselfOnceItsParticlesHaveDied) {
    // A range with equal ends, [12, 12], makes the count exact. The burst at time 0 is the sole
    // source, since the rate is 0.
    Write("common/effects/sparks.yaml", R"(name: Sparks
components:
  - ParticleSystem:
      main: {duration: 1, looping: false, startLifetime: [0.5, 1], startSpeed: [2, 4], stopAction: Destroy}
      emission: {rateOverTime: 0, bursts: [{time: 0, count: [12, 12]}]}
      shape: {shapeType: Sphere, radius: 0.5}
  - ParticleSystemRenderer: {}
)");
    // The name leaves out the leading folder and the extension of the file written above.
    Ref<Template> sparks = Assets::Load<Template>("effects/sparks");
    ASSERT_TRUE(sparks);
    Ref<ParticleSystem> system = sparks->Instantiate<ParticleSystem>();
    ASSERT_TRUE(system);
    Step();
    EXPECT_EQ(system->ParticleCount(), 12);
    // The reference tests false once its object is destroyed. Duration and longest life are 1 s
    // each, both counted from the start, so 120 frames leave a second to spare.
    EXPECT_TRUE(StepUntil([&] { return !system; }, 120));
}

TEST_F(ParticleContent, EffectsThatComeAndGoAgainAndAgainAllocateNothingOnceWarm) {
    Write("common/effects/puff.yaml", R"(name: Puff
components:
  - ParticleSystem:
      main: {duration: 0.2, looping: false, startLifetime: [0.2, 0.3], startSpeed: [1, 2]}
      emission: {rateOverTime: 0, bursts: [{time: 0, count: [16, 16]}]}
  - ParticleSystemRenderer: {}
)");
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetTag("MainCamera");
    // Placed in front of the effect, as the check on triangles needs a camera that sees it.
    eye.AddComponent<Camera>().GetTransform().SetPosition({0, 0, -10});
    Ref<Template> puff = Assets::Load<Template>("effects/puff");
    ASSERT_TRUE(puff);
    auto puffs = [&](int count) {
        int64_t allocations = 0;
        for (int i = 0; i < count; ++i) {
            // Instantiating is left out of the count, which covers the frames the effect lives
            // through.
            Ref<ParticleSystem> system = puff->Instantiate<ParticleSystem>();
            {
                testing::CountedAllocations counted; // the effect's life, from its burst to its stop
                Step();
                EXPECT_GT(Graphics::Stats().triangles, 0) << "its particles are drawn";
                // The longest life is 0.3 s, or 18 frames, well within the limit of 60.
                EXPECT_TRUE(StepUntil([&] { return system->IsStopped(); }, 60));
                allocations += counted.Count();
            }
            // Destroyed at once, so that the next puff can take over its room.
            DestroyImmediate(system->Object());
        }
        return allocations;
    };
    // The result is ignored: these three are the warm-up, and the same work is then counted.
    puffs(3);
    EXPECT_EQ(puffs(3), 0) << "a new puff's particles and quads take the room of those before it";
}

} // namespace
} // namespace engine
