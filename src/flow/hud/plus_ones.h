#pragma once

#include "app/pools/pool.h"
#include "app/singletons/scene_singleton.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tweening/tween_handle.h"
#include "engine/ui/widgets/screen_text.h"

namespace octolane {

/// A short-lived "+N" label that pops over the point where something was collected, then goes back to its pool.
class PlusOne : public engine::Component, public IPoolInstance {
public:
    int Value() const { return _value; }
    /// Writes "+" and the value when it changes.
    void SetValue(int value);

    void Animate();
    engine::Routine AnimateCoroutine();

    engine::Ref<IPool> GetPool() const override { return pool; }
    void SetPool(engine::Ref<IPool> value) override { pool = value; }
    void OnPoppedFromPool() override {}
    void OnPushedToPool() override {}

    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<engine::ScreenText> text;
    float scrollUpAmount = 0.0f; ///< Units up the label drifts while it shows.

private:
    REFLECT_FRIEND(PlusOne);

    int _value = 1;
    float initialAlpha = 1.0f; ///< The text's alpha when the label woke.
    engine::TweenHandle tween;
    engine::Ref<IPool> pool;
};

/// The pool of plus-N labels, placed over world points as the main camera sees them.
class PlusOnesPool : public Pool<PlusOne> {
public:
    /// The number is not applied: each label keeps the value of its template.
    PlusOne* SpawnAtPosition(engine::Vector3 worldPosition, int number);

    engine::Vector2 decal;       ///< Offset of every label, in canvas units.
    engine::Vector2 randomDecal; ///< Half range of a random extra offset on each axis.
};

/// A scene singleton that hands out the pool of plus-N labels on its own object.
template <class T>
class PlusLabels : public SceneSingleton<T> {
public:
    PlusOnesPool& GetPool() { return *pool; }

    void OnWake() override {
        SceneSingleton<T>::OnWake();
        // Without its pool the labels are simply not shown: asking for it throws, which the engine reports.
        if (PlusOnesPool* found = this->Object().template GetComponent<PlusOnesPool>())
            pool = *found;
        else
            engine::Log::Error("There is no PlusOnesPool beside the plus-N labels", this);
    }

private:
    friend T;
    PlusLabels() = default;

    engine::Ref<PlusOnesPool> pool;
};

/// Where games find the pool of "+1" labels.
class PlusOnes : public PlusLabels<PlusOnes> {};

/// Where games find the pool of "+5" labels; their text comes from their template.
class PlusFives : public PlusLabels<PlusFives> {};

} // namespace octolane
