/*
 * Checks helpers that colour, snapshot, freeze and clean up particle systems. Most tests assemble
 * short bursts on an inactive object, finish the settings, activate it and then count Steps until
 * particles or whole effects are gone. Because an effect destroys its own object, the tests hold
 * it through a Ref, which turns false once the object no longer exists. The copy test also
 * requires that instantiating and starting an effect allocates nothing after room has been made
 * for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "graphics/particles/particle_auto_destroy.h"
#include "graphics/particles/particle_system_extensions.h"
#include "graphics/particles/particles_array.h"
#include "graphics/particles/particles_system_state.h"
#include "graphics/particles/simulate_and_freeze_particle_system.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::ParticleSystem;
using engine::SceneObject;

// Burst and Effect build the systems under test; activating an effect is left to the test, so that
// it can still change settings first.
class ParticleHelpers : public engine::testing::EngineTest {
protected:
    /// A burst of a few short-lived particles that plays once.
    static ParticleSystem& Burst(SceneObject& object, float lifetime) {
        auto& system = object.AddComponent<ParticleSystem>();
        system.Main().looping = false;
        system.Main().duration = 0.1f;
        system.Main().startLifetime = lifetime;
        // With no steady rate, the five particles of the burst at time 0 are all that one cycle
        // emits, which lets the tests expect an exact count.
        system.Emission().rateOverTime = 0;
        system.Emission().bursts.push_back({.time = 0, .count = 5.0f});
        return system;
    }
    /// An effect of three bursts that die at different times, the root's last of all.
    SceneObject& Effect(float stopEmissionAfter = 0) {
        SceneObject& root = SceneObject::Create("Effect");
        // Kept inactive so that the children and the destroyer's delay are in place before
        // anything wakes.
        root.SetActive(false);
        // The root lives 1.5 against 0.5 and 1.0 for its children, so an effect that went away at
        // a child's stop would be caught while the root still plays.
        Burst(root, 1.5f);
        Burst(SceneObject::Create("Spark", &root.GetTransform()), 0.5f);
        Burst(SceneObject::Create("Smoke", &root.GetTransform()), 1.0f);
        auto& destroyer = root.AddComponent<ParticleAutoDestroy>();
        engine::TypeOf<ParticleAutoDestroy>().FindField("stopEmissionAfter")->Set(&destroyer, stopEmissionAfter);
        return root;
    }
};

TEST_F(ParticleHelpers, StartColoursComeFromTheRangeThatWasSet) {
    using engine::Color;
    const engine::Gradient redToBlue = engine::Gradient::Between(Color::Red(), Color::Blue());
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas capture nothing and so convert to it, and the
        // helper with this very signature goes in directly.
        void (*set)(ParticleSystem&, const engine::Gradient&);
        bool startsRed; ///< Else any mix of red and blue.
    } cases[] = {
        {"Gradient",
         [](ParticleSystem& ps, const engine::Gradient&) {
             ParticleSystemExtensions::SetColorAsGradient(ps, Color::Red(), Color::Blue());
         },
         true},
        {"TwoColors",
         [](ParticleSystem& ps, const engine::Gradient&) {
             ParticleSystemExtensions::SetColorAsRandomBetweenTwoColors(ps, Color::Red(), Color::Blue());
         },
         false},
        {"RandomColorInGradient", ParticleSystemExtensions::SetColorAsRandomColorInGradient, false},
        {"TwoGradients",
         [](ParticleSystem& ps, const engine::Gradient& gradient) {
             // The same gradient serves as both ends, so a blend of the two still lies between red
             // and blue and meets the checks below.
             ParticleSystemExtensions::SetColorAsRandomBetweenTwoGradients(ps, gradient, gradient);
         },
         false},
    };
    for (const Case& c : cases) {
        SceneObject& object = SceneObject::Create(c.name);
        object.SetActive(false);
        ParticleSystem& system = Burst(object, 1);
        c.set(system, redToBlue);
        object.SetActive(true);
        Step();
        // Room for 8 is more than the burst of 5, so a count of 5 is the number of live particles
        // and not the limit of the buffer.
        std::vector<engine::Particle> particles(8);
        int count = system.GetParticles(particles);
        ASSERT_EQ(count, 5) << c.name;
        for (int i = 0; i < count; ++i) {
            engine::Color32 colour = particles[static_cast<size_t>(i)].startColor;
            EXPECT_EQ(colour.g, 0) << c.name;
            // The two channels share 255, give or take rounding: 30% blue gives 178.5 and 76.5,
            // which round up to 179 and 77 and add to 256.
            EXPECT_NEAR(colour.r + colour.b, 255, 2) << c.name << ": a mix of red and blue";
            // The burst fires at time 0, where the gradient is still pure red.
            if (c.startsRed) EXPECT_EQ(colour.r, 255) << c.name << ": the start of the cycle";
        }
    }
}

TEST_F(ParticleHelpers, AnEffectRemovesItselfOnTheLastStopOnly) {
    SceneObject& root = Effect();
    engine::Ref<SceneObject> effect(root);
    root.SetActive(true);
    Step(45); // the spark and the smoke have stopped
    EXPECT_TRUE(effect);
    Step(60);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleHelpers, ALoopingEffectIsCutAfterItsDelayAndThenRemoved) {
    SceneObject& root = Effect(2);
    // The argument takes in inactive objects, needed because Effect returns its root inactive.
    // Once looping, the systems don't end by themselves, so the delay of 2 has to cut them off.
    for (auto* system : root.GetComponentsInChildren<ParticleSystem>(true))
        system->Main().looping = true;
    engine::Ref<SceneObject> effect(root);
    root.SetActive(true);
    Step(110);
    // Asserted because the next line reads through the reference.
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->IsEmitting());
    Step(20);
    EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->IsEmitting());
    // Cutting emission leaves the particles already alive to finish, so removal comes later than
    // the cut.
    Step(100);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleHelpers, CopiesOfAnEffectMadeInPlayTakeTheRoomMadeForThemAhead) {
    SceneObject& effect = Effect();
    for (auto* system : effect.GetComponentsInChildren<ParticleSystem>(true))
        system->Object().AddComponent<engine::ParticleSystemRenderer>();
    // A list of more than one material, which each copy copies.
    engine::Material* looks[] = {&engine::Material::Create("Sprites/Default"), &engine::Material::Create("Standard")};
    effect.GetComponent<engine::ParticleSystemRenderer>()->SetSharedMaterials(looks);
    // What a run makes once: the plan of how a class copies, the frame's own state, room in the table of objects.
    SceneObject& first = engine::Instantiate(effect);
    first.SetActive(true);
    Step();
    engine::DestroyImmediate(first);
    std::vector<SceneObject*> many(100);
    for (SceneObject*& object : many)
        object = &SceneObject::Create("Room");
    for (SceneObject* object : many)
        engine::DestroyImmediate(*object);
    constexpr int Copies = 3;
    // Room is made and the recycler restocked before counting starts, since that work may itself
    // allocate.
    engine::MakeParticleRoomFor(effect, Copies);
    engine::BlockRecycler::Restock();
    std::vector<engine::Ref<SceneObject>> copies;
    // Reserved here so that adding a reference inside the counted block doesn't allocate and spoil
    // the count.
    copies.reserve(Copies);
    {
        engine::testing::CountedAllocations counted;
        engine::MakeParticleRoomFor(effect, Copies);
        EXPECT_EQ(counted.Count(), 0) << "room once made is not made again";
        for (int i = 0; i < Copies; ++i) {
            SceneObject& copy = engine::Instantiate(effect);
            copy.SetActive(true);
            copies.emplace_back(copy);
        }
        // The first frame of the copies is counted as well as their creation.
        Step();
        EXPECT_EQ(counted.Count(), 0);
    }
    EXPECT_EQ(copies.back()->GetComponent<engine::ParticleSystemRenderer>()->MaterialCount(), 2);
    Step(120);
    for (const auto& copy : copies)
        EXPECT_FALSE(copy) << "each copy plays out and removes itself";
}

TEST_F(ParticleHelpers, ASnapshotFillsAsManyRecordsAsBothHold) {
    std::vector<engine::Particle> live(10);
    // Each position carries its index, so a record shows which particle it came from.
    for (size_t i = 0; i < live.size(); ++i)
        live[i].position = {static_cast<float>(i), 0, 0};
    ParticlesArray snapshot;
    snapshot.FromParticles(live, 10);
    std::vector<engine::Particle> records(4);
    records[3].startSize = 9;
    int count = 0;
    snapshot.ToParticles(records, count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(records[3].position, engine::Vector3(3, 0, 0));
    // The returned list has the size asked for, 20, while count reports the 10 records that the
    // snapshot could fill.
    EXPECT_EQ(snapshot.ToParticles(20, count).size(), 20u);
    EXPECT_EQ(count, 10);
}

TEST_F(ParticleHelpers, RestoringWithoutASnapshotOnlyWarns) {
    SceneObject& object = SceneObject::Create("State");
    object.AddComponent<ParticleSystem>();
    object.AddComponent<ParticlesSystemState>().Restore();
    EXPECT_TRUE(log.Contains("No ParticleArray asset to load from"));
}

TEST_F(ParticleHelpers, AFrozenSystemIsPausedAtItsMoment) {
    SceneObject& object = SceneObject::Create("Frozen");
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    auto& freeze = object.AddComponent<SimulateAndFreezeParticleSystem>();
    engine::TypeOf<SimulateAndFreezeParticleSystem>().FindField("timeOfFreeze")->Set(&freeze, 1.0f);
    object.SetActive(true);
    // A single Step is enough to reach time 1, so the system is simulated forward at once instead
    // of being played up to that moment.
    Step();
    EXPECT_TRUE(system.IsPaused());
    EXPECT_NEAR(system.Time(), 1.0f, 0.021f);
    // More frames must leave the time where it was, which shows that the pause holds.
    Step(10);
    EXPECT_NEAR(system.Time(), 1.0f, 0.021f);
}

} // namespace
} // namespace octolane
