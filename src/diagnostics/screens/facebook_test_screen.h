#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/screen_text.h"

namespace octolane {

/// A developer screen that shows the social network service as its manager sees it. Until the service is up, its
/// state widgets keep the scene's own texts.
class FacebookTestScreen : public engine::Component {
public:
    engine::Ref<engine::ScreenText> usingPreprocessor;
    engine::Ref<engine::ScreenText> bundleId;
    engine::Ref<engine::ScreenText> status;
    engine::Ref<engine::ScreenText> facebookAppId;
    engine::Ref<engine::ScreenText> isLoggedIn;
    engine::Ref<engine::ScreenText> deviceId;

    /// Waits for the social network service, despite its name.
    engine::Routine WaitForFirebaseInitialization();

    void OnWake() override;
};

} // namespace octolane
