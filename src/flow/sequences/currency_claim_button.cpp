/*
 * Turns a release on a claim button into a claim with a beginning and an end, with the particle
 * effect playing in between. OnPointerUp starts the effect and raises ClaimStarted, then
 * ClaimSequence waits for the effect's routine and raises ClaimEnded. The effect bursts, gathers
 * its particles while its object flies to the destination, and shrinks away. A missing effect only
 * shortens the claim; both events are still raised.
 */
#include "flow/sequences/currency_claim_button.h"

#include <array>
#include <memory>
#include <span>

#include "app/routines/coroutine_timer.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tweening/transform_shortcuts.h"
#include "foundation/scene/transform_search.h"
#include "tween/extensions/tween_extensions.h"

namespace octolane {
namespace {
constexpr float BurstSeconds = 0.75f;
constexpr float FlySeconds = 0.35f;
constexpr float GatherSeconds = 0.25f;
constexpr float ShrinkSeconds = 0.1f;
constexpr int MaximumGatheredParticles = 50;
} // namespace

void CurrencyPopParticleSystem::OnStart() { RecordInitialPose(); }

void CurrencyPopParticleSystem::RecordInitialPose() {
    // Only the first call records: after a play the object is shrunk and may have been moved, and
    // that pose must not replace the initial one.
    if (isRecorded) return;
    engine::Transform& transform = Object().GetTransform();
    initialScale = transform.LocalScale();
    initialPosition = transform.Position();
    isRecorded = true;
}

// The particles gather at the origin of their own space, so an effect simulated in local space follows the object
// as it flies to the destination.
engine::Routine CurrencyPopParticleSystem::PlayEffectCoroutine(engine::Ref<engine::Transform> targetDestination) {
    // Play can come before OnStart, so the pose is recorded here as well, before the lines below
    // restore it.
    RecordInitialPose();
    engine::Ref<CurrencyPopParticleSystem> self(*this);
    engine::Ref<engine::Transform> transform = Object().GetTransform();
    transform->SetPosition(initialPosition);
    transform->SetLocalScale(initialScale);
    engine::Ref<engine::ParticleSystem> particles = *Object().GetComponent<engine::ParticleSystem>();
    particles->Play();
    co_await CoroutineTimer::Start(BurstSeconds, [particles](CoroutineTimer& timer) {
        particles->Simulate(timer.DeltaTime(), true, false, false);
    });

    // The buffers are shared with the timer callback, which rewrites the positions at each step.
    // Only the first count entries hold particles.
    auto gathered = std::make_shared<std::array<engine::Particle, MaximumGatheredParticles>>();
    int count = particles->GetParticles(*gathered);
    auto starts = std::make_shared<std::array<engine::Vector3, MaximumGatheredParticles>>();
    for (int i = 0; i < count; ++i)
        (*starts)[i] = (*gathered)[i].position;
    // The flight is not awaited and runs alongside the gathering: 0.35 s against 0.25 s, so its
    // last 0.1 s overlaps the shrink and both finish together. Without a destination the effect
    // stays in place.
    if (targetDestination)
        TweenExtensions::eases(
            engine::TransformTween::PositionTo(*transform, FlySeconds, targetDestination->Position()),
            EaseType::QuadOut);
    // Each particle moves in a straight line from its saved start: one that began at (4, 0, 0) is
    // at (2, 0, 0) when Elapsed01 is 0.5.
    co_await CoroutineTimer::Start(GatherSeconds, [particles, gathered, starts, count](CoroutineTimer& timer) {
        for (int i = 0; i < count; ++i)
            (*gathered)[i].position =
                engine::Vector3::LerpUnclamped((*starts)[i], engine::Vector3::Zero(), timer.Elapsed01());
        particles->SetParticles(std::span(*gathered).first(count));
    });

    engine::TweenHandle shrink = engine::TransformTween::ScaleTo(*transform, ShrinkSeconds, 0.0f);
    while (shrink.IsRunning())
        co_await engine::NextFrame();
}

CounterWidget* CurrencyClaimButton::SlotCounter() {
    return TransformExtensions::FindByPath<CounterWidget>(Object().GetTransform(), SlotCounterPath);
}

void CurrencyClaimButton::OnPointerUp(engine::PointerEvent& event) {
    Touchable::OnPointerUp(event);
    // The base class has already handled the release, so a refused claim still ends the touch
    // normally.
    if (CanClaim && !CanClaim()) return;
    engine::Transform* popFX = TransformExtensions::Find(Object().GetTransform(), PopFXName);
    if (CurrencyPopParticleSystem* effect = popFX ? popFX->Object().GetComponent<CurrencyPopParticleSystem>() : nullptr)
        currencyPopFXCoroutine = StartRoutine(effect->PlayEffectCoroutine(rewardFXDestination));
    else
        engine::Log::Warning("There is no \"Pop FX\" effect under the claim button", this);
    // Raised before ClaimSequence starts, because with no effect to wait for the end could
    // otherwise be announced before listeners have noted the start.
    ClaimStarted.Raise();
    StartRoutine(ClaimSequence());
}

engine::Routine CurrencyClaimButton::ClaimSequence() {
    engine::Ref<CurrencyClaimButton> self(*this);
    if (self->currencyPopFXCoroutine.IsRunning()) co_await self->currencyPopFXCoroutine;
    self->currencyPopFXCoroutine = {};
    self->ClaimEnded.Raise();
}

REFLECT(CurrencyPopParticleSystem, engine::Component) { FIELDS(initialScale, initialPosition); }
REFLECT(CurrencyClaimButton, Touchable) { FIELDS(rewardFXDestination); }

} // namespace octolane
