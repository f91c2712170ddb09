/*
 * Brings analytics up over several frames. OnWake starts a routine and then the dependency check
 * whose outcome that routine polls. The outcome passes through the atomic _publicStatus into
 * status, which is what Status() reports, and only success leads on to creating the application
 * and switching collection on. LogEvent forwards events without looking at either status.
 */
#include "app/services/firebase_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/ids.h"

namespace octolane {

constexpr std::string_view DependencyCheckName = "CheckAndFixDependenciesAsync";

FirebaseStatus FirebaseManager::InternalStatus() {
    int32_t expected = 0;
    // Works as an atomic read: swapping 0 for 0 never changes the value, and a failed comparison
    // loads the stored one into expected. With 2 stored, the comparison with 0 fails and expected
    // becomes 2, InitializationError.
    _publicStatus.compare_exchange_strong(expected, 0);
    return static_cast<FirebaseStatus>(expected);
}

void FirebaseManager::SetInternalStatus(FirebaseStatus value) { _publicStatus.exchange(static_cast<int32_t>(value)); }

void FirebaseManager::OnWake() {
    SceneSingleton::OnWake();
    StartRoutine(WaitForDependencies());
    engine::Analytics::CheckAndFixDependenciesAsync();
}

// The service hands its check's outcome over for polling; it is moved into the status as the check's completion
// would, and then read back like any other thread's write.
engine::Routine FirebaseManager::WaitForDependencies() {
    while (InternalStatus() == FirebaseStatus::PendingInitialization) {
        engine::AnalyticsStatus checked = engine::Analytics::DependencyStatus();
        // Any known outcome other than Available counts as an error. Once the status is set the
        // loop ends without waiting for another frame.
        if (checked != engine::AnalyticsStatus::Unknown)
            SetInternalStatus(checked == engine::AnalyticsStatus::Available ? FirebaseStatus::InitializationSuccess
                                                                            : FirebaseStatus::InitializationError);
        else
            co_await engine::NextFrame();
    }
    // Copied only after the loop, so Status() stays PendingInitialization until the check has an
    // outcome.
    status = InternalStatus();
    if (status != FirebaseStatus::InitializationSuccess) {
        engine::Log::Error(fmt::format("Error during {}, result status is InitializationError", DependencyCheckName));
        // Leaving here keeps application false and collection untouched.
        co_return;
    }
    application = engine::Analytics::CreateApp();
    engine::Analytics::SetAnalyticsCollectionEnabled(true);
    engine::Analytics::SetUserId(engine::DeviceId());
    engine::Analytics::SetCrashCollectionEnabled(true);
}

// A null pointer selects the call without parameters; an empty vector is still passed on.
void FirebaseManager::LogEvent(std::string_view eventName, const std::vector<engine::AnalyticsParameter>* parameters) {
    if (parameters)
        engine::Analytics::LogEvent(eventName, *parameters);
    else
        engine::Analytics::LogEvent(eventName);
}

REFLECT_ENUM(FirebaseStatus, PendingInitialization, InitializationSuccess, InitializationError);
REFLECT(FirebaseManager, engine::Component) { FIELDS(logLevel, isActive); }

} // namespace octolane
