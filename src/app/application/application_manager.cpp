/*
 * Keeps the installation and application records, the play time and the session of a run. OnStart
 * loads both records, notes the start time and opens a session; OnFrame then refreshes the play
 * time and saves at intervals, while OnFocus saves on leaving and may open a new session on
 * return. Both do nothing until OnStart has run. Repeated saves go through a background writer
 * that is drained at teardown, whereas loading reads, and if need be writes, its file directly.
 */
#include "app/application/application_manager.h"

#include <filesystem>

#include "app/application/data_file_writer.h"
#include "app/time/file_time.h"
#include "app/time/time_manager.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/file_saving.h"
#include "engine/platform/ids.h"
#include "engine/platform/system_info.h"
#include "engine/scene/world.h"

namespace octolane {
namespace {

constexpr size_t BuildGuidLength = 32;
constexpr int SessionIdDigits = 32;
constexpr int HexBase = 16;

struct ApplicationState {
    std::string persistentDatapath;
    std::string version;
    bool isApplicationQuitting = false;
};
engine::RunLocal<ApplicationState> state;

/// The writer of the run; the run's end waits for what it still holds.
struct Writer {
    Writer() {
        engine::World::AddStageHook(engine::Stage::Teardown, [] { ApplicationManager::FinishPendingWrites(); });
    }
    DataFileWriter files;
};
engine::RunLocal<Writer> writer;

std::filesystem::path DataPath(std::string_view filename) {
    return std::filesystem::path(ApplicationManager::PersistentDatapath()) / filename;
}

std::string NewSessionId() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < SessionIdDigits; ++i)
        id += Digits[engine::Random::Range(0, HexBase)];
    return id;
}

} // namespace

// Initialising this constant is what registers the hook; the comma expression drops the call's
// result and yields true.
const bool ApplicationManager::startHookRegistered =
    (engine::Application::AddStartHook(engine::StartPoint::AfterFirstSceneWoke, &ApplicationManager::RunOnStart), true);

const std::string& ApplicationManager::PersistentDatapath() { return state->persistentDatapath; }
const std::string& ApplicationManager::Version() { return state->version; }
bool ApplicationManager::IsApplicationQuitting() { return state->isApplicationQuitting; }

void ApplicationManager::RunOnStart() {
    state->isApplicationQuitting = false;
    engine::Application::Quitting().Add(&ApplicationManager::OnApplicationQuitting);
}

void ApplicationManager::OnApplicationQuitting() { state->isApplicationQuitting = true; }

int64_t ApplicationManager::ElapsedRealTimeSinceAppLeave() const {
    return appLeaveFileTime == 0 ? 0 : FileTime::MillisecondsSince(appLeaveFileTime);
}

// The -1 sets a missing install time apart from an installation made within the same millisecond,
// which gives 0.
int64_t ApplicationManager::ElapsedRealTimeSinceAppInstall() const {
    return installData.appInstallTime == 0 ? -1 : FileTime::MillisecondsSince(installData.appInstallTime);
}

std::string ApplicationManager::BuildGUID() { return engine::BuildId(); }

bool ApplicationManager::TryLoadContent(std::string_view filename, std::string& content) {
    std::optional<std::string> read = engine::ReadWholeFile(DataPath(filename));
    content = read.value_or(std::string());
    return read.has_value();
}

bool ApplicationManager::SaveContent(std::string_view filename, std::string_view content) {
    engine::SaveResult result = engine::SaveFileAtomically(DataPath(filename), content);
    if (!result) engine::Log::Warning(fmt::format("{} could not be saved: {}", filename, result.error));
    return result.saved;
}

void ApplicationManager::FinishPendingWrites() { writer->files.Finish(); }

void ApplicationManager::OnWake() {
    SceneSingleton::OnWake();
    // Has to be set before OnStart loads anything, since DataPath builds each file path from it.
    state->persistentDatapath = engine::Application::PersistentDataPath();
    state->version = engine::Application::Version();
}

void ApplicationManager::OnStart() {
    hasStart = true;
    // A parsed record whose buildGuid is not 32 characters long, such as an empty one, counts as
    // no installation: InitializeInstallation fills it and LoadData writes it back.
    installData = LoadData<InstallationData>(
        InstallFileName, [this](InstallationData& record) { InitializeInstallation(record); }, {},
        [](const InstallationData& record) { return record.buildGuid.size() == BuildGuidLength; });
    // The load callback runs only for a file that could be read, so with a new record
    // appLeaveFileTime stays 0 and no absence is reported.
    applicationData = LoadData<ApplicationData>(
        ApplicationFileName, {}, [this](ApplicationData& record) { appLeaveFileTime = record.lastKnownLiveFileTime; });
    appStartTickstamp = TimeManager::Now();
    playTimeAtAppStart = applicationData.playtime;
    // Raised before StartSession, so its listeners still find an empty session id.
    OnAppStart.Raise();
    StartSession();
}

void ApplicationManager::InitializeInstallation(InstallationData& record) {
    record.appInstallTime = FileTime::Now();
    record.buildGuid = engine::BuildId();
    record.osVersion = engine::SystemInfo::OperatingSystem();
    // Set while OnStart is still loading, so the session opened afterwards reports AppInstall
    // instead of the default AppStart.
    sessionStartEvent = SessionStartReason::AppInstall;
    OnAppInstall.Raise();
}

void ApplicationManager::OnFrame() {
    if (!hasStart) return;
    UpdatePlaytime();
    if (static_cast<float>(engine::Time::Elapsed()) - lastApplicationDataSaveTime > saveApplicationDataInterval)
        SaveApplicationData();
}

void ApplicationManager::OnFocus(bool hasFocus) {
    if (!hasStart) return;
    if (!hasFocus) {
        appLeaveFileTime = FileTime::Now();
        UpdatePlaytime();
        SaveApplicationData();
        OnAppLeave.Raise();
        return;
    }
    OnAppResume.Raise();
    sessionStartEvent = SessionStartReason::AppResume;
    // With the default limit of 300000, an absence of exactly five minutes starts a new session,
    // and 299999 ms keeps the current one.
    if (ElapsedRealTimeSinceAppLeave() >= SessionTimeOutTimeInMs) StartSession();
}

void ApplicationManager::StartSession() {
    sessionId = NewSessionId();
    sessionStartTickstamp = TimeManager::Now();
    OnSessionStart.Raise();
}

void ApplicationManager::UpdatePlaytime() {
    // Worked out from the fixed start value instead of added up, so repeated calls count no time
    // twice: 60000 ms stored and 5000 ms since the start give 65000 however often this runs.
    applicationData.playtime = playTimeAtAppStart + ElapsedRealTimeSinceAppStart();
}

void ApplicationManager::SaveApplicationData() {
    // Stamped before the text is made, so the file carries the time of this save, which the next
    // run takes as its leave time.
    applicationData.lastKnownLiveFileTime = FileTime::Now();
    std::string text = engine::Json::Write(applicationData);
    lastApplicationDataSaveTime = static_cast<float>(engine::Time::Elapsed());
    // The writer gets a finished string, so the record can go on changing while the file is being
    // written.
    writer->files.Write(DataPath(ApplicationFileName), std::move(text));
}

REFLECT(ApplicationManager, engine::Component) { FIELDS(SessionTimeOutTimeInMs, saveApplicationDataInterval); }

} // namespace octolane
