/*
 * Runs a particle system: the animation stage passes the frame's delta to Step, which ages the
 * live particles, then emits for the stretch of time just covered and finishes the system once
 * nothing is left. Simulate drives the same Step by hand, and emission by rate, by burst or by a
 * direct Emit ends in Spawn. Every random draw advances the one randomState that Restart seeds, so
 * the number and order of draws decide what a seed produces. Particle lists outlive their systems:
 * OnDestroy hands them to a shared pool, from which MakeRoom takes them.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/inline_vector.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

REFLECT(ParticleSystem, Component) {
    FIELDS(main, emission, shape, velocityOverLifetime, colorOverLifetime, sizeOverLifetime);
}

namespace {

/// The world's pull on particles with a gravity modifier of 1, in units a second squared.
constexpr Vector3 Gravity{0.0f, -9.81f, 0.0f};
// Counted in particles, not seconds: a debt of 0.9999995 already releases its particle.
constexpr double RateTolerance = 1e-6;

/// Systems gone at once whose lists are kept before the list of spares itself has to grow.
constexpr size_t SparesAhead = 16;

/// Particle lists of systems that are gone, kept with their room for the next systems to play: effects that are
/// spawned and destroyed again and again then allocate nothing once a level has run a while.
struct SpareLists {
    std::vector<std::vector<Particle>> lists;

    SpareLists() { lists.reserve(SparesAhead); }
};
RunLocal<SpareLists> spareLists;

/// Components on a system's object that a stop is told to without allocating.
constexpr size_t InlineListeners = 8;

/// Calls the action on the systems of the object and of everything below it, in order. It goes by index, so that
/// an action whose callbacks add components or objects meets no list that has moved.
template <class Action>
void ForSystemsBelow(const SceneObject& object, Action& action) {
    for (size_t i = 0; i < object.Components().size(); ++i)
        if (auto* system = dynamic_cast<ParticleSystem*>(object.Components()[i].get())) action(*system);
    for (size_t i = 0; i < object.Children().size(); ++i)
        ForSystemsBelow(*object.Children()[i], action);
}

// The SplitMix64 generator. The state moves on by an odd constant, so it passes through all 2^64
// values before repeating and a seed of 0 works like the rest.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace

// The top 24 bits, which a float holds exactly, over their largest value: the result runs from 0
// to 1 with both ends included.
float ParticleSystem::NextFraction() { return static_cast<float>(SplitMix(randomState) >> 40) / 16777215.0f; }

uint32_t ParticleSystem::NextSeed() { return static_cast<uint32_t>(SplitMix(randomState) >> 32); }

// Made as the level loads, so that a system that first plays in play allocates nothing then.
void ParticleSystem::OnCreated() { MakeRoom(); }

void ParticleSystem::OnEnable() {
    AnimationStage::Add(*this);
    MakeRoom();
    // A system that was disabled while playing still has its flag set, so it carries on instead of
    // starting over. Children are left out, since each one's own OnEnable looks at its own
    // setting.
    if (main.playOnAwake && !playing) Play(false);
}

void ParticleSystem::OnDisable() { AnimationStage::Remove(*this); }

void ParticleSystem::OnDestroy() {
    if (particles.capacity() == 0) return;
    // clear() drops the particles but keeps the capacity, which is all that a spare is kept for.
    particles.clear();
    spareLists->lists.push_back(std::move(particles));
}

int ParticleSystem::MostParticles() const {
    const double lifetime = std::max({main.startLifetime.min, main.startLifetime.max, 0.0f});
    // A particle is counted in the frame it is born and ages out in the frame after its last.
    const double longestFrame = Time::MaximumDelta * std::max(main.simulationSpeed, 0.0f);
    double most = 0;
    if (emission.enabled) {
        // The extra one covers the fraction already owed when the window opens. With a rate of 10,
        // a lifetime of 2 and a longest frame of 0.25, this is ceil(22.5) + 1 = 24.
        most += std::ceil(std::max(emission.rateOverTime, 0.0f) * (lifetime + longestFrame)) + 1;
        double perCycle = 0;
        for (const ParticleBurst& burst : emission.bursts)
            perCycle += std::round(std::max({burst.count.min, burst.count.max, 0.0f})) * std::max(burst.cycles, 1);
        // Bursts of several cycles overlap when particles outlive the cycle: a lifetime of 5 over
        // a duration of 2 gives ceil(2.5) + 1 = 4 cycles, so a burst of 30 counts as 120.
        const double cyclesAlive = main.looping && main.duration > 0 ? std::ceil(lifetime / main.duration) + 1 : 1;
        most += perCycle * cyclesAlive;
    }
    // The limit is applied while the number is still a double, so a huge estimate cannot overflow
    // the int.
    return static_cast<int>(std::min(most, static_cast<double>(std::max(main.maxParticles, 0))));
}

void ParticleSystem::KeepSpareLists(int particles, int lists) {
    std::vector<std::vector<Particle>>& spares = spareLists->lists;
    const auto room = static_cast<size_t>(std::max(particles, 0));
    auto fitting =
        static_cast<int>(std::ranges::count_if(spares, [&](const auto& spare) { return spare.capacity() >= room; }));
    // Only the shortfall is added: with two spares already big enough, asking for five makes
    // three, and asking again makes none.
    for (; fitting < lists; ++fitting)
        spares.emplace_back().reserve(room);
}

void ParticleSystem::MakeRoom() {
    const auto most = static_cast<size_t>(MostParticles());
    if (particles.capacity() >= most) return;
    // The spare that fits best, so that the big lists are left to the systems that need them.
    std::vector<std::vector<Particle>>& spares = spareLists->lists;
    // For a need of 100 and spares of 80, 150 and 400, this picks the 150.
    auto best = spares.end();
    for (auto spare = spares.begin(); spare != spares.end(); ++spare)
        if (spare->capacity() >= most && (best == spares.end() || spare->capacity() < best->capacity())) best = spare;
    // A swap would leave live particles behind in the pool, so a list in use grows in place, which
    // keeps them.
    if (best == spares.end() || !particles.empty()) {
        particles.reserve(most);
        return;
    }
    // The system's old, smaller list takes the spare's slot in the pool, and the slot goes if that
    // list has no room to offer.
    std::swap(particles, *best);
    if (best->capacity() == 0) spares.erase(best);
}

void ParticleSystem::OnAnimationStage() {
    // Time:: names the clock class in spite of the member function Time(), because name lookup
    // before :: ignores functions.
    if (IsPlaying()) Step(static_cast<float>(main.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()));
}

// With children the walk starts at the system's own object, so other systems on that same object
// are reached too; without, only this one is.
template <class Action>
void ParticleSystem::ForFamily(bool withChildren, Action action) {
    if (withChildren)
        ForSystemsBelow(Object(), action);
    else
        action(*this);
}

void ParticleSystem::Restart() {
    // Cleared before MakeRoom, which takes a spare only for an empty list.
    particles.clear();
    MakeRoom();
    time = 0;
    emissionDebt = 0;
    uint32_t seed = main.useAutoRandomSeed ? static_cast<uint32_t>(Random::Range(0, 0x7fffffff)) : main.randomSeed;
    randomState = seed;
    playing = true;
    paused = false;
    emitting = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) {
        if (system.paused)
            system.paused = false;
        else if (!system.playing)
            system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForFamily(withChildren, [behavior](ParticleSystem& system) {
        // Without this, stopping a system that has already stopped would run its stop action
        // again.
        if (!system.playing) return;
        system.emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system.particles.clear();
        if (system.particles.empty()) system.Stopped();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) {
        // paused is set only on a playing system, here and in Simulate, so a paused system always
        // has a run to resume.
        if (system.playing) system.paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    float stepLength = fixedTimeStep ? static_cast<float>(Time::FixedDelta()) : seconds;
    ForFamily(withChildren, [=](ParticleSystem& system) {
        if (restart || !system.playing) system.Restart();
        // Step does nothing while paused, so a system that is continued without a restart has to
        // be released first.
        system.paused = false;
        float left = seconds;
        while (left > 0 && system.playing) {
            // With 0.05 seconds and a fixed step of 0.02, the steps are 0.02, 0.02 and 0.01. A
            // step length of zero or less takes all that is left at once, as the loop would
            // otherwise never end.
            float step = std::min(left, stepLength > 0 ? stepLength : left);
            system.Step(step);
            left -= step;
        }
        system.paused = system.playing;
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) { return s.IsEmitting() || !s.particles.empty(); };
    if (!withChildren) return alive(*this);
    bool any = false;
    auto note = [&](const ParticleSystem& system) { any = any || alive(system); };
    ForSystemsBelow(Object(), note);
    return any;
}

float ParticleSystem::Time() const {
    // With a delay of 1, a duration of 5 and time at 8, the cycle time is 7: a looping system
    // reports 2, one that does not loop reports 5. During the delay both report 0.
    double cycleTime = std::max(0.0, time - main.startDelay);
    if (main.looping && main.duration > 0) return static_cast<float>(std::fmod(cycleTime, main.duration));
    return static_cast<float>(std::min(cycleTime, static_cast<double>(main.duration)));
}

float ParticleSystem::CycleFraction() const { return main.duration > 0 ? Time() / main.duration : 0.0f; }

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    size_t count = std::min(buffer.size(), particles.size());
    std::copy_n(particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> buffer, int count) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    // The buffer must not view this system's own list, as the span from Particles() does, because
    // vector::assign forbids it.
    size_t taken = std::min(
        {buffer.size(), static_cast<size_t>(std::max(count, 0)), static_cast<size_t>(std::max(main.maxParticles, 0))});
    particles.assign(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(taken));
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    Color color = particle.startColor.ToColor();
    if (colorOverLifetime.enabled) color *= colorOverLifetime.color.Evaluate(particle.AgeFraction());
    return color;
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    float size = particle.startSize;
    if (sizeOverLifetime.enabled && !sizeOverLifetime.size.Keys().empty())
        size *= sizeOverLifetime.size.Evaluate(particle.AgeFraction());
    return size;
}

void ParticleSystem::Step(float seconds) {
    if (!playing || paused) return;
    float delta = seconds * main.simulationSpeed;
    // Ageing comes before emission, so a new particle keeps its full lifetime and its birth
    // position until the next step.
    Age(delta);
    if (emitting) {
        double end = main.startDelay + static_cast<double>(main.duration);
        double until = time + delta;
        // A run that ends at 5, stepped from 4.9 by 0.3, emits only for the last 0.1.
        if (!main.looping) until = std::min(until, end);
        if (emission.enabled && until > time) {
            EmitOver(time, until);
            EmitBursts(time, until);
        }
        if (!main.looping && time + delta >= end) emitting = false;
    }
    // Moved on only after emission, so particles born in this step take their start colour from
    // the cycle fraction at the step's beginning.
    time += delta;
    // Kept last, because the stop action may disable or destroy the object or call listeners.
    if (!emitting && particles.empty()) Stopped();
}

void ParticleSystem::Age(float seconds) {
    Vector3 pull = Gravity * main.gravityModifier;
    Vector3 drift = velocityOverLifetime.enabled ? velocityOverLifetime.velocity : Vector3::Zero();
    bool local = main.simulationSpace == ParticleSpace::Local;
    // Gravity is given in world space, while local particles store their velocity in the object's
    // space.
    if (local) pull = GetTransform().InverseTransformDirection(pull);
    if (velocityOverLifetime.enabled && local != (velocityOverLifetime.space == ParticleSpace::Local))
        drift = local ? GetTransform().InverseTransformDirection(drift) : GetTransform().TransformDirection(drift);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        // Velocity changes before position, so the path depends on the step length: from rest, a
        // pull of -9.81 over 0.1 moves a particle by -0.0981. The drift shifts the position only
        // and never builds up in the velocity.
        particle.velocity += pull * seconds;
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.angularVelocity * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

void ParticleSystem::EmitOver(double from, double to) {
    double start = std::max(from, static_cast<double>(main.startDelay));
    if (to <= start) return;
    // At a rate of 25, a step of 0.1 owes 2.5: two are emitted and 0.5 is carried, so the next
    // such step emits three.
    emissionDebt += (to - start) * emission.rateOverTime;
    // Frame times do not add up exactly; a particle due at the end of this step is not put off to the next one.
    int due = static_cast<int>(std::floor(emissionDebt + RateTolerance));
    // May end a hair below zero when the tolerance released a particle early; the next step's
    // share makes up for it.
    emissionDebt -= due;
    Emit(due);
}

void ParticleSystem::EmitBursts(double from, double to) {
    if (emission.bursts.empty() || main.duration <= 0) return;
    double cycleFrom = from - main.startDelay;
    double cycleTo = to - main.startDelay;
    if (cycleTo <= 0) return;
    double duration = main.duration;
    // A step can straddle cycles: with a duration of 2, going from 3.9 to 4.1 checks cycles 1 and
    // 2, and a burst at time 0 fires at 4.0.
    double firstCycle = main.looping ? std::floor(std::max(0.0, cycleFrom) / duration) : 0;
    double lastCycle = main.looping ? std::floor(cycleTo / duration) : 0;
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const ParticleBurst& burst : emission.bursts) {
            for (int repeat = 0; repeat < std::max(burst.cycles, 1); ++repeat) {
                double at = cycle * duration + burst.time + repeat * static_cast<double>(burst.interval);
                // The start of the step counts and its end does not, so a burst on the border
                // between two steps fires once. Repeats past the duration are dropped, not carried
                // into the next cycle: from 4 at intervals of 0.5 with a duration of 5, only 4 and
                // 4.5 fire.
                if (at < cycleFrom || at >= cycleTo || burst.time + repeat * burst.interval >= duration) continue;
                float chance = NextFraction();
                float draw = NextFraction();
                if (chance > burst.probability) continue;
                Emit(static_cast<int>(std::lround(burst.count.At(draw))));
            }
        }
    }
}

void ParticleSystem::Spawn() {
    // A refused particle draws nothing, so reaching the maximum also changes the random values
    // that later particles get.
    if (static_cast<int>(particles.size()) >= main.maxParticles) return;
    // Each draw goes into a local first, so that the order of draws is fixed.
    float u = NextFraction();
    float v = NextFraction();
    float w = NextFraction();
    // Drawn whether or not the shape uses u, v and w, so choosing another shape leaves these
    // values as they were.
    float lifetimeDraw = NextFraction();
    float speedDraw = NextFraction();
    float sizeDraw = NextFraction();
    float rotationDraw = NextFraction();
    float colorDraw = NextFraction();

    Vector3 position;
    Vector3 direction = Vector3::Forward();
    if (shape.enabled) {
        // The share of the radius left empty: a thickness of 1 fills the whole shape, 0 leaves
        // only its surface or rim.
        float inner = 1.0f - Mathf::Clamp01(shape.radiusThickness);
        float arc = shape.arc * Mathf::Deg2Rad;
        switch (shape.shapeType) {
        case ParticleShapeType::Sphere: {
            float z = 2.0f * u - 1.0f;
            float around = 2.0f * Mathf::Pi * v;
            float ring = Mathf::Sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {ring * Mathf::Cos(around), ring * Mathf::Sin(around), z};
            float cubeInner = inner * inner * inner;
            // Volume grows with the cube of the radius, so the cube root spreads particles evenly:
            // with nothing left empty, a draw of 0.125 lands at half the radius.
            position = direction * (shape.radius * std::cbrt(cubeInner + (1.0f - cubeInner) * w));
            break;
        }
        case ParticleShapeType::Cone: {
            float around = arc * u;
            // Area grows with the square, hence the square root: with no empty middle, a draw of
            // 0.25 lands halfway out.
            float reach = Mathf::Sqrt(inner * inner + (1.0f - inner * inner) * v);
            // The tilt grows from the axis to the rim: at an angle of 30, a particle halfway out
            // leans by 15 degrees.
            float tilt = shape.angle * Mathf::Deg2Rad * reach;
            Vector3 radial{Mathf::Cos(around), Mathf::Sin(around), 0.0f};
            position = radial * (shape.radius * reach);
            direction = radial * Mathf::Sin(tilt) + Vector3::Forward() * Mathf::Cos(tilt);
            break;
        }
        case ParticleShapeType::Box:
            position = {(u - 0.5f) * shape.scale.x, (v - 0.5f) * shape.scale.y, (w - 0.5f) * shape.scale.z};
            break;
        case ParticleShapeType::Circle: {
            float around = arc * u;
            float reach = Mathf::Sqrt(inner * inner + (1.0f - inner * inner) * v);
            direction = {Mathf::Cos(around), Mathf::Sin(around), 0.0f};
            position = direction * (shape.radius * reach);
            break;
        }
        case ParticleShapeType::Edge:
            position = {(2.0f * u - 1.0f) * shape.radius, 0.0f, 0.0f};
            direction = Vector3::Up();
            break;
        }
    }

    Particle particle;
    particle.startLifetime = std::max(main.startLifetime.At(lifetimeDraw), 0.0f);
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = main.startSize.At(sizeDraw);
    particle.startSize3D = Vector3::One() * particle.startSize;
    particle.rotation = main.startRotation.At(rotationDraw);
    particle.rotation3D = {0.0f, 0.0f, particle.rotation};
    particle.startColor = Color32(main.startColor.At(CycleFraction(), colorDraw));
    particle.randomSeed = NextSeed();
    Vector3 velocity = direction * main.startSpeed.At(speedDraw);
    // World particles are transformed once, at birth, and then no longer follow the object. Local
    // ones are stored as they are and transformed when drawn.
    if (main.simulationSpace == ParticleSpace::World) {
        position = GetTransform().TransformPoint(position);
        velocity = GetTransform().TransformDirection(velocity);
    }
    particle.position = position;
    particle.velocity = velocity;
    particles.push_back(particle);
}

void ParticleSystem::Stopped() {
    // The flags are cleared before the action runs, so a listener sees a stopped system and can
    // call Play on it at once.
    playing = false;
    paused = false;
    emitting = false;
    switch (main.stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: Object().SetActive(false); break;
    case ParticleStopAction::Destroy: Destroy(Object()); break;
    case ParticleStopAction::Callback: {
        // Listeners may change the object's components: those it had when it stopped are told.
        InlineVector<Ref<Component>, InlineListeners> listeners;
        for (const auto& component : Object().Components())
            if (dynamic_cast<ParticleStopListener*>(component.get())) listeners.emplace_back(*component);
        // Each reference is resolved just before its call, since an earlier listener may have
        // destroyed a later one.
        for (const Ref<Component>& ref : listeners)
            if (Component* listener = ref.Get())
                World::Guard(*listener,
                             [&] { dynamic_cast<ParticleStopListener&>(*listener).OnParticleSystemStopped(*this); });
        break;
    }
    }
}

} // namespace engine
