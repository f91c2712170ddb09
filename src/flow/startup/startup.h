#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "flow/bars/progress_bar.h"
#include "flow/startup/consent.h"

namespace octolane {

/// Opens the application: asks for consent once, loads the persistent scene "Game", then opens "Title" or starts the
/// current level, and unloads its own scene.
class Startup : public engine::Component {
public:
    void OnStart() override;

    engine::Ref<IConsentOverlay> gdprOverlay; ///< Without one no consent is asked.
    engine::Ref<ProgressBar> progress;

private:
    engine::Routine LoadGameAndTitleScenes();
    void Finish();
};

} // namespace octolane
