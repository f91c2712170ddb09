#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/screen_text.h"
#include "flow/counters/int_counter.h"

namespace octolane {

/// A label that shows a whole number, scaled and optionally signed.
class AbstractNumberWidget : public engine::Component {
public:
    virtual int Value() const = 0;

    /// Writes factor × Value in the general form: at most seven significant digits, no point for whole numbers.
    void Refresh();

    void OnStart() override { Refresh(); }

    engine::Ref<engine::ScreenText> number;
    bool showSign = false; ///< "+" before values of 0 and above.
    float factor = 1.0f;   ///< Multiplies the shown value.
};

/// Shows a counter's value and follows it.
class CounterWidget : public AbstractNumberWidget {
public:
    /// 256 when no counter is set, so that an unbound label is noticed.
    int Value() const override;

    void OnWake() override;
    void OnDestroy() override;

    /// Followed when set before the widget wakes; one set later is shown at the first refresh only.
    engine::Ref<IntCounter> counter;

private:
    static constexpr int UnboundValue = 256;

    void CounterChanged(int) { Refresh(); }
};

} // namespace octolane
