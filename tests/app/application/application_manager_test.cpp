/*
 * Takes the application manager through launches, focus changes and quits on one data folder, and
 * reads back the JSON it leaves there. Launch builds a manager with a listener that notes its
 * events; Relaunch ends the run and begins another on the same files. Two clocks matter: stepped
 * frames advance playtime and the periodic save, while the file clock stands still until a test
 * shifts it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application/application_manager.h"
#include "app/application/iphone_x_manager.h"
#include "app/application/set_application_framerate.h"
#include "app/time/file_time.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/file_saving.h"
#include "engine/platform/ids.h"
#include "engine/platform/system_info.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

constexpr int64_t Now = 1'767'000'000'000; ///< Milliseconds since 1970: late 2025.
const std::string NewApplicationRecord = R"({"playtime":0,"currentActivity":"","lastKnownLiveFileTime":0})";

/// Notes the manager's events in order.
struct EventNotes : engine::Component {
    void Install() { notes.push_back("install"); }
    void Start() { notes.push_back("start"); }
    void Session() { notes.push_back("session"); }
    void Leave() { notes.push_back("leave"); }
    void Resume() { notes.push_back("resume"); }
    std::vector<std::string> notes;
};
REFLECT(EventNotes, engine::Component) {}

class Application : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixes the file clock, so that absences come out as the exact shifts a test makes.
        FileTime::SetClock(Now);
    }

    /// A manager in a fresh scene object, started by the next frame.
    ApplicationManager& Launch() {
        engine::SceneObject& object = engine::SceneObject::Create("Application");
        // The object sleeps until the listener is attached, so that no event raised on waking or
        // in the first frame is missed.
        object.SetActive(false);
        ApplicationManager& manager = object.AddComponent<ApplicationManager>();
        EventNotes& notes = object.AddComponent<EventNotes>();
        manager.OnAppInstall.Add(&notes, &EventNotes::Install);
        manager.OnAppStart.Add(&notes, &EventNotes::Start);
        manager.OnSessionStart.Add(&notes, &EventNotes::Session);
        manager.OnAppLeave.Add(&notes, &EventNotes::Leave);
        manager.OnAppResume.Add(&notes, &EventNotes::Resume);
        object.SetActive(true);
        Step();
        return manager;
    }

    static std::vector<std::string>& Notes(ApplicationManager& manager) {
        return manager.GetComponent<EventNotes>()->notes;
    }

    /// Ends this run as quitting does and begins the next one on the same data folder.
    void Relaunch() {
        // Quitting is announced while the scene still stands. The clock goes back to Now last, so
        // a shift for the time between runs belongs after this call.
        engine::Application::NotifyQuit();
        engine::World::Teardown();
        engine::Run::Begin();
        FileTime::SetClock(Now);
    }

    std::string File(const char* name) const {
        // Without this the read could run ahead of a queued write and return the older text.
        ApplicationManager::FinishPendingWrites();
        return engine::ReadWholeFile(dataFolder / name).value_or("(missing)");
    }
    void WriteFile(const char* name, const std::string& text) const {
        ASSERT_TRUE(engine::SaveFileAtomically(dataFolder / name, text));
    }
};

TEST_F(Application, FirstLaunchWritesBothFilesAndRaisesInstallStartSession) {
    ApplicationManager& manager = Launch();
    EXPECT_EQ(Notes(manager), (std::vector<std::string>{"install", "start", "session"}));
    EXPECT_EQ(manager.SessionStartEvent(), SessionStartReason::AppInstall);
    EXPECT_EQ(File("install.json"), fmt::format(R"({{"appInstallTime":{},"buildGuid":"{}","osVersion":"{}"}})",
                                                FileTime::FromUnixMilliseconds(Now), engine::BuildId(),
                                                engine::SystemInfo::OperatingSystem()));
    EXPECT_EQ(File("application.json"), NewApplicationRecord);
    EXPECT_EQ(manager.SessionId().size(), 32u);
    EXPECT_EQ(manager.ElapsedRealTimeSinceAppLeave(), 0);
    EXPECT_EQ(manager.ElapsedRealTimeSinceAppInstall(), 0);
    EXPECT_EQ(std::filesystem::path(ApplicationManager::PersistentDatapath()), dataFolder);
}

TEST_F(Application, ASecondLaunchKeepsTheInstallationAndCarriesPlayTimeOn) {
    Launch();
    Step(119); // two seconds in all
    engine::Application::NotifyFocus(false);
    std::string install = File("install.json");
    Relaunch();

    FileTime::ShiftClock(60'000);
    ApplicationManager& manager = Launch();
    EXPECT_EQ(Notes(manager), (std::vector<std::string>{"start", "session"}));
    EXPECT_EQ(manager.SessionStartEvent(), SessionStartReason::AppStart);
    EXPECT_EQ(File("install.json"), install);
    EXPECT_EQ(manager.ElapsedRealTimeSinceAppLeave(), 60'000); // since the last run's last write
    // 119 frames at 60 a second are 1983.3 ms; the 60 frames below add 1000, hence 2983.
    EXPECT_GE(manager.Playtime(), 1983);                       // 119 frames of the first run
    Step(60);
    EXPECT_GE(manager.Playtime(), 2983);
}

TEST_F(Application, EmptyCutOrGarbledFilesAreReplacedByFreshRecords) {
    // An id of 32 characters passes as an installation, so this file must come through the launch
    // unchanged, its install time of 5 included.
    const std::string validInstall =
        fmt::format(R"({{"appInstallTime":5,"buildGuid":"{}","osVersion":"x"}})", std::string(32, 'a'));
    // Four ways to be unusable: no text, a record cut inside a member's name, no JSON at all, and
    // valid JSON that is an array instead of an object.
    for (const char* broken : {"", R"({"playtime":12,"curr)", "not json at all", "[]"}) {
        SCOPED_TRACE(broken);
        WriteFile("install.json", broken);
        WriteFile("application.json", broken);
        ApplicationManager& manager = Launch();
        EXPECT_EQ(manager.SessionStartEvent(), SessionStartReason::AppInstall);
        EXPECT_EQ(File("application.json"), NewApplicationRecord);
        EXPECT_NE(File("install.json"), broken);
        Relaunch();
    }
    WriteFile("install.json", validInstall);
    // Beyond the exact range of doubles, one tick short of 1234 ms ago.
    int64_t lastAlive = FileTime::FromUnixMilliseconds(Now - 1234) + 1;
    // The playtime is absent, and the unknown member nests a closing brace inside a string, which
    // must not be taken for the record's end.
    WriteFile("application.json", fmt::format(R"({{"currentActivity":"menu","lastKnownLiveFileTime":{},)"
                                              R"("unknown":[1,{{"a":"}}"}}]}})",
                                              lastAlive));
    ApplicationManager& manager = Launch();
    EXPECT_EQ(manager.SessionStartEvent(), SessionStartReason::AppStart);
    EXPECT_EQ(File("install.json"), validInstall);
    // Part milliseconds are dropped: 1234 ms less one tick gives 1233. Read through a double, the
    // single tick could vanish and the result would be 1234.
    EXPECT_EQ(manager.ElapsedRealTimeSinceAppLeave(), 1233);
    manager.OnFocus(false);
    // The rewritten record has playtime again and no longer carries the unknown member.
    EXPECT_EQ(File("application.json"), fmt::format(R"({{"playtime":{},"currentActivity":"menu",)"
                                                    R"("lastKnownLiveFileTime":{}}})",
                                                    manager.Playtime(), FileTime::Now()));
}

TEST_F(Application, ABuildIdThatIsNotThirtyTwoLongCountsAsANewInstallation) {
    WriteFile("install.json",
              fmt::format(R"({{"appInstallTime":5,"buildGuid":"{}","osVersion":"old"}})", std::string(31, 'b')));
    ApplicationManager& manager = Launch();
    EXPECT_EQ(Notes(manager).front(), "install");
    // The new id begins after 18 characters up to the install time, its 18 digits and 14 more up
    // to the opening quote: 18 + 18 + 14 = 50. With the old time of 5 it would begin at 33.
    EXPECT_EQ(File("install.json").find(engine::BuildId()), 50u);
}

TEST_F(Application, AResumeAfterTheTimeOutStartsANewSession) {
    ApplicationManager& manager = Launch();
    std::string first = manager.SessionId();
    manager.OnFocus(true); // nothing was left: an absence of 0
    EXPECT_EQ(manager.SessionId(), first);

    manager.OnFocus(false);
    // One millisecond under the limit: the session goes on, though its start event then reads
    // AppResume.
    FileTime::ShiftClock(299'999);
    manager.OnFocus(true);
    EXPECT_EQ(manager.SessionId(), first);
    EXPECT_EQ(manager.SessionStartEvent(), SessionStartReason::AppResume);

    manager.OnFocus(false);
    // Absence counts from the latest leave, so the shift before does not add to it; 300'000 ms,
    // five minutes, is itself enough for a new session.
    FileTime::ShiftClock(300'000);
    manager.OnFocus(true);
    EXPECT_NE(manager.SessionId(), first);
    // The first resume has no leave before it, as it came without a loss of focus. When a session
    // begins on return, its event follows the resume.
    EXPECT_EQ(Notes(manager), (std::vector<std::string>{"install", "start", "session", "resume", "leave", "resume",
                                                        "leave", "resume", "session"}));
}

TEST_F(Application, ElapsedTimesCountRealTimeFromTheStartAndFromTheSession) {
    ApplicationManager& manager = Launch();
    int64_t atLaunch = manager.ElapsedRealTimeSinceAppStart();
    Step(60); // one second
    EXPECT_NEAR(manager.ElapsedRealTimeSinceAppStart() - atLaunch, 1000, 20);
    EXPECT_EQ(manager.SessionPlaytime(), manager.ElapsedRealTimeSinceSessionStart());
    EXPECT_GE(manager.SessionPlaytime(), 1000);

    manager.OnFocus(false);
    FileTime::ShiftClock(300'000);
    manager.OnFocus(true); // back after the time-out: a new session
    EXPECT_LT(manager.ElapsedRealTimeSinceSessionStart(), 20);
    EXPECT_GE(manager.ElapsedRealTimeSinceAppStart(), 1000);
    EXPECT_EQ(ApplicationManager::BuildGUID(), engine::BuildId());
    EXPECT_EQ(ApplicationManager::BuildGUID().size(), 32u);
}

TEST_F(Application, PeriodicSavesFollowScaledTimeAndFocusLossSavesAlways) {
    ApplicationManager& manager = Launch();
    Step(360); // past 5 s: one periodic save
    EXPECT_NE(File("application.json"), NewApplicationRecord);
    engine::Time::SetScale(0);
    std::string paused = File("application.json");
    // Ten seconds' worth of frames, twice the interval, pass without a save at a time scale of 0.
    Step(600);
    EXPECT_EQ(File("application.json"), paused);
    manager.OnFocus(false);
    // The file clock has not moved, so the texts differ by their playtime.
    EXPECT_NE(File("application.json"), paused);
}

TEST_F(Application, TheRunsEndWaitsForQueuedWrites) {
    ApplicationManager& manager = Launch();
    Step(60);
    manager.OnFocus(false); // queued on the writer
    int64_t playtime = manager.Playtime();
    engine::World::Teardown();
    // Reads the file directly, because File would finish the pending writes itself and hide
    // whether the teardown did.
    EXPECT_EQ(
        engine::ReadWholeFile(dataFolder / "application.json").value_or(""),
        fmt::format(R"({{"playtime":{},"currentActivity":"","lastKnownLiveFileTime":{}}})", playtime, FileTime::Now()));
}

TEST_F(Application, TheScreenManagerKnowsNoNotchAndTheFrameRateIsSetOnWaking) {
    engine::SceneObject& object = engine::SceneObject::Create("Screen");
    object.SetActive(false);
    IPhoneXManager& screen = object.AddComponent<IPhoneXManager>();
    // Set while the object sleeps, since the component passes its rate on when it wakes, with no
    // frame needed.
    object.AddComponent<SetApplicationFramerate>().framerate = 30;
    object.SetActive(true);
    EXPECT_EQ(IPhoneXManager::Instance(), &screen);
    EXPECT_FALSE(screen.IsIPhoneX());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
}

TEST_F(Application, FocusBeforeTheStartIsIgnored) {
    engine::SceneObject& object = engine::SceneObject::Create("Application");
    // No frame follows, so the manager is awake but not started; both calls must leave the
    // playtime, the start reason and the disk untouched.
    ApplicationManager& manager = object.AddComponent<ApplicationManager>();
    manager.OnFocus(false);
    manager.OnFocus(true);
    EXPECT_EQ(manager.Playtime(), 0);
    EXPECT_EQ(manager.SessionStartEvent(), SessionStartReason::AppStart);
    EXPECT_EQ(File("application.json"), "(missing)");
}

} // namespace
} // namespace octolane
