#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/run.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preference_store.h"
#include "reliability/long_form.h"
#include "support/engine_test.h"

namespace octolane::testing {
namespace {

/// Kills of the saving program: a short run in every check, the long one (OCTOLANE_KILLS=200) in the soak.
int KillCount() { return LongForm("OCTOLANE_KILLS", 20); }

constexpr const char* CountKey = "count";
constexpr const char* PaddingKey = "padding";
constexpr int ShortestWindowMicroseconds = 30000; ///< The latest moment of a kill, at least, after the saver starts.
constexpr int SavesInAWindow = 4;                 ///< A kill lands among the first few saves, whatever a save takes.
constexpr int TimedSaves = 9;

/// Text whose length follows the count, so that a file holding the count of one save and the padding of another
/// shows.
std::string PaddingFor(int count) { return std::string(4096 + count % 997, static_cast<char>('a' + count % 26)); }

/// What the saver writes to the pipe once it is about to save, before any count.
constexpr int Ready = -2;

/// The saving program: it says it is ready, then stores one count after another, each with its padding, and after
/// each save that returned it writes the count to the pipe. It never ends by itself.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int report, int count) {
    engine::DataFolder::Set(folder);
    engine::Run::Begin();
    if (::write(report, &Ready, sizeof Ready) != sizeof Ready) ::_exit(1);
    for (;; ++count) {
        engine::PreferenceStore::SetInt(CountKey, count);
        engine::PreferenceStore::SetString(PaddingKey, PaddingFor(count));
        if (engine::PreferenceStore::Save() && ::write(report, &count, sizeof count) != sizeof count) ::_exit(1);
    }
}

/// The counts that the saver reported before it died; it reports nothing more once the pipe is read to its end.
std::vector<int> ReadReports(int pipe) {
    std::vector<int> counts;
    int count = 0;
    while (::read(pipe, &count, sizeof count) == sizeof count)
        counts.push_back(count);
    return counts;
}

class KilledSave : public engine::testing::EngineTest {
protected:
    /// The latest moment of a kill: a few saves long, as long as a save takes on this machine now, so that a slow disk
    /// or a busy processor still has the kills land before, during and after saves. Leaves the file holding count.
    int KillWindowMicroseconds(int count) {
        std::vector<int64_t> took;
        for (int i = 0; i < TimedSaves; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine::PreferenceStore::SetInt(CountKey, count);
            engine::PreferenceStore::SetString(PaddingKey, PaddingFor(count));
            EXPECT_TRUE(engine::PreferenceStore::Save());
            took.push_back(
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        engine::Run::Begin(); // no saving thread may be running when the saver is forked
        std::nth_element(took.begin(), took.begin() + TimedSaves / 2, took.end());
        return std::max(ShortestWindowMicroseconds, static_cast<int>(SavesInAWindow * took[TimedSaves / 2]));
    }

    /// The count and padding as a new launch reads them.
    void ReadBack(int& count, std::string& padding) {
        engine::Run::Begin();
        count = engine::PreferenceStore::GetInt(CountKey, -1);
        padding = engine::PreferenceStore::GetString(PaddingKey);
        engine::Run::Begin();
    }
};

TEST_F(KilledSave, EveryKilledSaveLeavesTheOldValueOrTheNewOne) {
    std::mt19937 random(static_cast<uint32_t>(LongForm("OCTOLANE_SEED", 1)));
    int saved = 0; // what the file held before this saver began
    const int window = KillWindowMicroseconds(saved);
    for (int kill = 0; kill < KillCount(); ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ::close(pipe[0]);
            SaveForever(dataFolder, pipe[1], saved + 1);
        }
        ::close(pipe[1]);
        // The kill's moment counts from the first save, so that a slow start on a busy machine does not use it up.
        int ready = 0;
        ASSERT_EQ(::read(pipe[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
        ASSERT_EQ(ready, Ready);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, window)(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself, status " << status;
        const std::vector<int> reported = ReadReports(pipe[0]);
        ::close(pipe[0]);

        const int old = reported.empty() ? saved : reported.back();
        int count = 0;
        std::string padding;
        ReadBack(count, padding);
        ASSERT_TRUE(count == old || count == old + 1)
            << "kill " << kill << ": the file holds " << count << " where the last save that returned wrote " << old;
        if (count >= 0) ASSERT_EQ(padding, PaddingFor(count)) << "kill " << kill << ": the file mixes two saves";
        saved = count;
    }
    EXPECT_GT(saved, KillCount() / 2) << "the saver was mostly killed before it saved, with kills within " << window
                                      << " µs of its start: the kills tested little";
    EXPECT_FALSE(log.Contains("unreadable")) << "a killed save left a file that does not parse";
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos)
            << entry.path().filename() << " was left by a killed save and never removed";
}

} // namespace
} // namespace octolane::testing
