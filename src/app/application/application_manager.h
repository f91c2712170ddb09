#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/application/application_records.h"
#include "app/singletons/scene_singleton.h"
#include "app/time/tickstamp.h"
#include "engine/content/json.h"
#include "engine/core/event.h"
#include "engine/core/log.h"

namespace octolane {

/// The application's record keeper: loads or makes "install.json" and "application.json" in the persistent data
/// folder, keeps the play time current and saved, and starts sessions at launch and after a long absence.
class ApplicationManager : public SceneSingleton<ApplicationManager> {
public:
    engine::Event<> OnAppLeave;     ///< After focus was lost and the save was asked for.
    engine::Event<> OnAppResume;    ///< When focus comes back.
    engine::Event<> OnAppInstall;   ///< When a new installation record is made.
    engine::Event<> OnAppStart;     ///< Once a run, when the manager starts.
    engine::Event<> OnSessionStart; ///< When a session starts.

    int64_t SessionTimeOutTimeInMs = 300000; ///< Milliseconds of absence after which a resume starts a new session.
    float saveApplicationDataInterval = 5;   ///< Seconds of scaled game time between periodic saves.

    static constexpr const char* InstallFileName = "install.json";
    static constexpr const char* ApplicationFileName = "application.json";

    /// The persistent data folder and the version, as read when a manager last woke.
    static const std::string& PersistentDatapath();
    static const std::string& Version();
    /// The application has begun to quit.
    static bool IsApplicationQuitting();

    // Milliseconds.
    int64_t ElapsedRealTimeSinceAppStart() const { return appStartTickstamp.ElapsedMillisecondsSince(); }
    int64_t ElapsedRealTimeSinceSessionStart() const { return sessionStartTickstamp.ElapsedMillisecondsSince(); }
    int64_t SessionPlaytime() const { return ElapsedRealTimeSinceSessionStart(); }
    int64_t ElapsedRealTimeSinceAppLeave() const;
    int64_t ElapsedRealTimeSinceAppInstall() const;
    int64_t Playtime() const { return hasStart ? applicationData.playtime : 0; }

    const std::string& SessionId() const { return sessionId; }
    static std::string BuildGUID();
    SessionStartReason SessionStartEvent() const { return sessionStartEvent; }

    /// The whole text of a file of the data folder; false, with an empty text, when there is none.
    static bool TryLoadContent(std::string_view filename, std::string& content);
    /// Replaces the file with the text at once; false when it could not be written.
    static bool SaveContent(std::string_view filename, std::string_view content);
    template <class T>
    static bool SaveData(std::string_view filename, const T& data) {
        return SaveContent(filename, engine::Json::Write(data));
    }
    /// The record of the file, or a new one (initialised and written at once) when the file is missing, empty,
    /// unparsable or fails validation.
    template <class T>
    static T LoadData(std::string_view filename, const std::function<void(T&)>& initialize = {},
                      const std::function<void(T&)>& load = {}, const std::function<bool(const T&)>& validate = {});

    /// Waits until every queued write of "application.json" is on disk; the run's end does it too.
    static void FinishPendingWrites();

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;

private:
    static void RunOnStart();
    static void OnApplicationQuitting();
    static const bool startHookRegistered;

    void StartSession();
    void UpdatePlaytime();
    void SaveApplicationData();
    void InitializeInstallation(InstallationData& record);

    SessionStartReason sessionStartEvent = SessionStartReason::AppStart;
    int64_t appLeaveFileTime = 0; ///< File time of the last leave, or after start the previous run's last write.
    bool hasStart = false;
    InstallationData installData;
    ApplicationData applicationData;
    Tickstamp appStartTickstamp;
    Tickstamp sessionStartTickstamp;
    std::string sessionId;
    int64_t playTimeAtAppStart = 0;        ///< Milliseconds.
    float lastApplicationDataSaveTime = 0; ///< Seconds of scaled game time.
};

template <class T>
T ApplicationManager::LoadData(std::string_view filename, const std::function<void(T&)>& initialize,
                               const std::function<void(T&)>& load, const std::function<bool(const T&)>& validate) {
    T record;
    std::string content;
    if (TryLoadContent(filename, content) && !content.empty() && engine::Json::Read(content, record)) {
        if (load) load(record);
        if (!validate || validate(record)) return record;
    } else {
        record = T{};
    }
    if (initialize) initialize(record);
    SaveData(filename, record);
    return record;
}

} // namespace octolane
