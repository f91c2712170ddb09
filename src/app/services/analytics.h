#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/analytics_parameter.h"
#include "app/singletons/scene_singleton.h"
#include "engine/core/routine.h"

namespace octolane {

/// Options of the editor's analytics log; nothing reads them.
struct EditorDebugOptions {
    bool logToFile = false;
    bool openLogFileOnStart = false;
    bool logToDebugLog = false;
    bool logToDebugConsole = false;
    bool logToInspector = false;
    bool logCounters = false;
};

/// Options of a device's analytics log; nothing reads them.
struct MobileDebugOptions {
    bool logToFile = false;
    bool logToDebugLog = false;
    bool logToDebugConsole = false;
};

/// The game's front to analytics: events wait in a queue until the service is up, then go out in order, with their
/// names cut to 40 characters.
class Analytics : public SceneSingleton<Analytics> {
public:
    static constexpr size_t MaximumEventNameLength = 40; ///< UTF-16 units.

    EditorDebugOptions editorOptions;
    MobileDebugOptions androidOptions;
    MobileDebugOptions iphoneOptions;
    bool openLogFileOnStart = false;
    bool logToDebugLog = false;
    bool logToDebugConsole = false;
    bool logToInspector = false;

    void Send(std::string_view eventName, const AnalyticsParameterArray& parameters);

    static std::string GetValueOrDefault(const std::map<std::string, std::string, std::less<>>& dictionary,
                                         std::string_view key, std::string_view defaultValue);

    const std::vector<AnalyticsEvent>& QueuedEvents() const { return queuedEvents; }

    void OnWake() override;

private:
    engine::Routine WaitForManager();

    std::vector<AnalyticsEvent> queuedEvents;
    bool isFirebaseManagerReady = false;
};

} // namespace octolane
