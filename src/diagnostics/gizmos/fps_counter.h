#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/immediate/gui.h"

namespace octolane {

/// Shows the frame rate and the mean frame time of each quarter second in the screen's bottom-left corner.
class FPSCounter : public engine::GuiBehaviour {
public:
    FPSCounter();

    int accumulatedFrameCount = 0;
    float accumulatedDeltaTime = 0; ///< Scaled seconds.
    std::string fpsText;
    std::string avgFrameTime;
    std::optional<engine::GuiStyle> style; ///< Built on the first draw.
    engine::Rect fpsRect;                  ///< GUI units from the top left, placed by the screen at creation.
    engine::Rect frametimeRect;

    void OnFrame() override;
    void OnStart() override;
    void OnGui() override;

private:
    engine::Routine Measure();
    void ShowPass();
};

} // namespace octolane
