/*
 * Switches between the sequences of a set, one current at a time. A derived class hands over the
 * set and the optional animators through InitializeOnAwake, which has to happen before OnStart
 * reads them. Both StartSequence overloads settle on a sequence and its index, then start a
 * routine that takes the current one out before bringing the new one in. They return without
 * waiting for it; OnSequenceStarted tells when the intro is over.
 */
#pragma once

#include <fmt/format.h>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "flow/sequences/sequence.h"
#include "flow/sequences/sequence_set.h"

namespace octolane {

/// Steps through a set of sequences, playing the current one's outro and the next one's intro.
template <class T>
class AbstractSequenceManager : public engine::Component {
public:
    using SequenceSet = AbstractSequenceSet<T>;

    // Static, so all managers of the same T share these events, while another T has its own pair.
    static engine::Event<>& OnStarting() { return *starting; }
    static engine::Event<>& OnSequenceStarted() { return *sequenceStarted; }

    bool startSequenceOnStart = true;
    bool startActiveSequenceFirst = true;
    int startSequenceIndex = 0;

    int SequenceIndex() const { return sequenceIndex; }
    T* CurrentSequence() const { return currentSequence.Get(); }
    bool HasNextSequence() const {
        // The size is cast before the subtraction: an empty set gives -1 and so false, where
        // unsigned arithmetic would wrap to a huge number.
        return sequenceSet && sequenceIndex < static_cast<int>(sequenceSet->items.size()) - 1;
    }

    void OnStart() override {
        OnStarting().Raise();
        if (startSequenceOnStart) StartSequence(startSequenceIndex);
    }

    /// Wraps past the last sequence; a negative index is not supported.
    void StartSequence(int index) {
        if (!sequenceSet) {
            engine::Log::Error(fmt::format("SequenceSet is not defined on {}. Use InitializeOnAwake", Object().Name()),
                               this);
            return;
        }
        const auto& items = sequenceSet->items;
        if (items.empty()) {
            engine::Log::Warning("SequenceSet.items is empty.", this);
            return;
        }
        // With three items, index 3 becomes 0, which is how StartNextSequence loops from the last
        // to the first.
        index %= static_cast<int>(items.size());
        StartRoutine(AnimateStartSequence(items.at(static_cast<size_t>(index)), index));
    }

    void StartSequence(T& sequence) {
        int index = sequenceSet ? sequenceSet->FindSequenceIndex(sequence) : SequenceSet::NoIndex;
        if (index == SequenceSet::NoIndex) {
            engine::Log::Error(
                fmt::format("Sequence {} not found in sequence set {}", sequence.Object().Name(), Object().Name()),
                this);
            return;
        }
        StartRoutine(AnimateStartSequence(sequence, index));
    }

    void StartNextSequence() { StartSequence(sequenceIndex + 1); }

protected:
    void InitializeOnAwake(SequenceSet* set, ISequenceIntroAnimator* intro, ISequenceOutroAnimator* outro) {
        sequenceSet = set;
        sequenceIntro = intro;
        sequenceOutro = outro;
        // This overwrites startSequenceIndex, so a value set on the component counts only when
        // startActiveSequenceFirst is off.
        if (set && startActiveSequenceFirst)
            startSequenceIndex =
                set->firstActiveSequenceIndex == SequenceSet::NoIndex ? 0 : set->firstActiveSequenceIndex;
    }

    engine::Ref<SequenceSet> sequenceSet;
    engine::Ref<ISequenceIntroAnimator> sequenceIntro;
    engine::Ref<ISequenceOutroAnimator> sequenceOutro;

private:
    engine::Routine AnimateStartSequence(engine::Ref<T> sequence, int index) {
        // Until the outro is over, SequenceIndex and CurrentSequence still report the old
        // sequence. Starting the current sequence again takes it out and brings it back.
        if (engine::Ref<T> current = currentSequence) co_await TakeOut(current);
        sequenceIndex = index;
        currentSequence = sequence;
        // An empty entry in the set leaves no current sequence, and OnSequenceStarted is not
        // raised for it.
        if (!sequence) co_return;
        // A sequence with its own intro is expected to make itself visible; any other is simply
        // switched on.
        if (auto* intro = dynamic_cast<ISequenceIntroAnimator*>(sequence.Get()))
            co_await intro->AnimateIntro(sequence);
        else
            sequence->Object().SetActive(true);
        if (auto* started = dynamic_cast<ISequence*>(sequence.Get())) started->StartSequence();
        if (sequenceIntro) co_await sequenceIntro->AnimateIntro(sequence);
        OnSequenceStarted().Raise();
    }

    engine::Routine TakeOut(engine::Ref<T> current) {
        // The reverse of the way in: the manager's outro runs while the object is still active,
        // then the sequence's own outro or the switch-off, and StopSequence comes last.
        if (sequenceOutro) co_await sequenceOutro->AnimateOutro(current);
        if (auto* outro = dynamic_cast<ISequenceOutroAnimator*>(current.Get()))
            co_await outro->AnimateOutro(current);
        else
            current->Object().SetActive(false);
        if (auto* stopped = dynamic_cast<ISequence*>(current.Get())) stopped->StopSequence();
    }

    static inline engine::RunLocal<engine::Event<>> starting;
    static inline engine::RunLocal<engine::Event<>> sequenceStarted;

    int sequenceIndex = 0;
    engine::Ref<T> currentSequence;
};

} // namespace octolane
