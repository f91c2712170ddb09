/*
 * Turns a whole number into label text and, from waking to destruction, redraws a counter's label
 * on each change the counter announces.
 */
#include "flow/hud/number_widgets.h"

#include <fmt/format.h>

namespace octolane {

void AbstractNumberWidget::Refresh() {
    int value = Value();
    // Seven digits hide the float product's noise: 3 × 0.1 shows 0.3. Longer numbers take exponent
    // form: 12345678 shows 1.234568e+07.
    std::string shown = fmt::format("{:.7g}", static_cast<double>(factor * static_cast<float>(value)));
    if (showSign && value >= 0) shown.insert(0, "+");
    number->SetText(shown);
}

int CounterWidget::Value() const { return counter ? counter->Value() : UnboundValue; }

void CounterWidget::OnWake() {
    if (counter) counter->ValueChanged.Add(this, &CounterWidget::CounterChanged);
}

void CounterWidget::OnDestroy() {
    if (counter) counter->ValueChanged.Remove(this, &CounterWidget::CounterChanged);
}

REFLECT(AbstractNumberWidget, engine::Component) { FIELDS(number, showSign, factor); }
REFLECT(CounterWidget, AbstractNumberWidget) { FIELDS(counter); }

} // namespace octolane
