/*
 * Supplies the texts that the service test screens have in common and writes them into widgets,
 * passing over any widget that is absent.
 */
#include "diagnostics/screens/sdk_test_screen_texts.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/application.h"
#include "engine/platform/ids.h"

namespace octolane::SdkTestScreenTexts {

// The engine names the application by its game alone.
std::string BundleId() { return engine::Application::GameName(); }

std::string DeviceId() {
    std::string id = engine::DeviceId();
    // The character is taken as unsigned because std::toupper is undefined for negative values
    // other than EOF. Digits and hyphens stay as they are: "ab-12" becomes "AB-12".
    std::ranges::transform(id, id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

} // namespace octolane::SdkTestScreenTexts

namespace octolane::SdkTestScreenTexts {

void Show(const engine::Ref<engine::ScreenText>& widget, std::string_view text) {
    if (engine::ScreenText* live = widget.Get()) live->SetText(text);
}

void ShowIdentity(const engine::Ref<engine::ScreenText>& usingPreprocessor,
                  const engine::Ref<engine::ScreenText>& bundleId, const engine::Ref<engine::ScreenText>& deviceId) {
    Show(usingPreprocessor, UsingPreprocessor);
    Show(bundleId, BundleId());
    Show(deviceId, DeviceId());
}

} // namespace octolane::SdkTestScreenTexts
