#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/widgets/screen_text.h"

namespace octolane::SdkTestScreenTexts {

/// What the screens show for the preprocessor line: the services are always built in.
inline constexpr const char* UsingPreprocessor = "Defined";

/// The application's bundle identifier.
std::string BundleId();
/// The device's identifier, in upper case.
std::string DeviceId();

/// Sets the text of a widget that the scene may have left out.
void Show(const engine::Ref<engine::ScreenText>& widget, std::string_view text);
/// The lines that both screens begin with: the preprocessor, the bundle and the device.
void ShowIdentity(const engine::Ref<engine::ScreenText>& usingPreprocessor,
                  const engine::Ref<engine::ScreenText>& bundleId, const engine::Ref<engine::ScreenText>& deviceId);

} // namespace octolane::SdkTestScreenTexts
