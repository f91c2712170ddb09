#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/singletons/scene_singleton.h"
#include "engine/core/routine.h"
#include "engine/services/analytics_service.h"

namespace octolane {

enum class FirebaseStatus : int32_t { PendingInitialization = 0, InitializationSuccess = 1, InitializationError = 2 };

/// Brings the analytics and crash-reporting service up: starts its dependency check when it wakes, and once the
/// check has passed switches collection on and names the user by the device's id.
class FirebaseManager : public SceneSingleton<FirebaseManager> {
public:
    int32_t logLevel = 3; ///< The service's log level: Verbose 0 to Assert 5.
    bool isActive = true; ///< Kept for the inspector; nothing reads it.

    FirebaseStatus Status() const { return status; }
    /// Whether the service's application was made.
    bool Application() const { return application; }

    /// Sends one event, whatever the status: callers wait for the bring-up.
    void LogEvent(std::string_view eventName, const std::vector<engine::AnalyticsParameter>* parameters = nullptr);

    void OnWake() override;

private:
    engine::Routine WaitForDependencies();
    FirebaseStatus InternalStatus();
    void SetInternalStatus(FirebaseStatus value);

    std::atomic<int32_t> _publicStatus{0}; ///< Written where the check completes, read by the main thread.
    FirebaseStatus status = FirebaseStatus::PendingInitialization;
    bool application = false;
};

} // namespace octolane
