/*
 * Buffers analytics events until the Firebase manager reports success, then forwards them. Waking
 * starts a routine that polls the manager's status each frame; on success it opens the gate and
 * sends the queue in order. Send cuts the name first and then either queues the event or passes it
 * on, depending on that gate.
 */
#include "app/services/analytics.h"

#include "app/application/application_manager.h"
#include "app/services/firebase_manager.h"
#include "engine/core/log.h"

namespace octolane {
namespace {

// The text's first UTF-16 units up to the limit, cut between characters.
std::string_view FirstUtf16Units(std::string_view text, size_t limit) {
    size_t units = 0;
    for (size_t at = 0; at < text.size();) {
        auto lead = static_cast<unsigned char>(text[at]);
        // The UTF-8 lead byte gives the character's length. Four-byte characters take a surrogate
        // pair, hence two units; the shorter ones take one.
        size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        size_t width = bytes == 4 ? 2 : 1;
        // With a limit of 40, 39 ASCII letters followed by an emoji would make 41 units, so the
        // cut falls before the emoji and 39 remain.
        if (units + width > limit) return text.substr(0, at);
        units += width;
        at += bytes;
    }
    return text;
}

} // namespace

void Analytics::OnWake() {
    SceneSingleton::OnWake();
    if (!FirebaseManager::InstanceCreated()) {
        engine::Log::Error("There is no Firebase scene singleton. Analytics won't work.");
        return;
    }
    StartRoutine(WaitForManager());
}

engine::Routine Analytics::WaitForManager() {
    // The instance is fetched anew on every pass, because the manager may be gone after a frame's
    // wait.
    while (FirebaseManager::Instance() &&
           FirebaseManager::Instance()->Status() == FirebaseStatus::PendingInitialization)
        co_await engine::NextFrame();
    FirebaseManager* manager = FirebaseManager::Instance();
    // On this exit the gate stays closed, and events remain in the queue.
    if (!manager || manager->Status() != FirebaseStatus::InitializationSuccess) co_return;
    // Must precede the sending loop; with the gate still closed, Send would put each event back
    // into the queue.
    isFirebaseManagerReady = true;
    std::vector<AnalyticsEvent> queued = std::move(queuedEvents);
    queuedEvents.clear();
    for (const AnalyticsEvent& event : queued)
        Send(event.eventName, event.parameters);
}

void Analytics::Send(std::string_view eventName, const AnalyticsParameterArray& parameters) {
    std::string_view name = FirstUtf16Units(eventName, MaximumEventNameLength);
    if (!isFirebaseManagerReady) {
        // The name is copied because the view points into the caller's text, which need not
        // outlive this call.
        queuedEvents.push_back({std::string(name), parameters});
        return;
    }
    std::vector<engine::AnalyticsParameter> converted = parameters.ToArray();
    FirebaseManager::Instance()->LogEvent(name, &converted);
}

std::string Analytics::GetValueOrDefault(const std::map<std::string, std::string, std::less<>>& dictionary,
                                         std::string_view key, std::string_view defaultValue) {
    // The map's transparent comparator lets the view be looked up without building a string.
    auto found = dictionary.find(key);
    return found == dictionary.end() ? std::string(defaultValue) : found->second;
}

REFLECT_STRUCT(EditorDebugOptions) {
    FIELDS(logToFile, openLogFileOnStart, logToDebugLog, logToDebugConsole, logToInspector, logCounters);
}
REFLECT_STRUCT(MobileDebugOptions) { FIELDS(logToFile, logToDebugLog, logToDebugConsole); }
REFLECT(Analytics, engine::Component) {
    FIELDS(editorOptions, androidOptions, iphoneOptions, openLogFileOnStart, logToDebugLog, logToDebugConsole,
           logToInspector);
    type.After<ApplicationManager>();
}

} // namespace octolane
