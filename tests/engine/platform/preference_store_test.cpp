/*
 * Tests the preference store through the file it keeps in the data folder. The tests set values,
 * have them written by Save, OnQuit, the end of a run or the store's own delayed saving, and then
 * compare the text on disk or begin a new run and read the values back. Others put a file in place
 * first, to see how the store takes foreign types, damaged text and leftovers of killed saves. The
 * store is static, so the fixture's new run and new folder are what keep one test's values out of
 * the next.
 */
#include "engine/platform/preference_store.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/file_saving.h"
#include "engine/platform/temporary_data_folder.h"

namespace engine {
namespace {

class Preferences : public TemporaryDataFolder {
protected:
    std::filesystem::path StoreFile() const { return folder / "preferences.json"; }
    // The marker stands in for a file that does not exist, so comparisons fail with a readable
    // text and a polling loop can start before the first save.
    std::string StoreText() const { return ReadWholeFile(StoreFile()).value_or("<missing>"); }
    // A failed ASSERT returns from this helper alone, and the test that called it goes on.
    void WriteStore(std::string_view text) const { ASSERT_TRUE(SaveFileAtomically(StoreFile(), text)); }
};

TEST_F(Preferences, ValuesComeBackFromDiskInAFreshRun) {
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    PreferenceStore::SetInt("score", -2147483647 - 1);
    PreferenceStore::SetFloat("volume", 0.1f);
    PreferenceStore::SetFloat("whole", 2.0f);
    // Rounds to the smallest float above zero, about 1.4e-45; the shortest text that reads back as
    // it is 1e-45.
    PreferenceStore::SetFloat("tiny", 1.0e-45f);
    PreferenceStore::SetString("name", "Grüße \"🎮\"");
    PreferenceStore::SetString("gone", "soon");
    PreferenceStore::DeleteKey("gone");
    PreferenceStore::OnQuit();
    // The whole float keeps its ".0", since a number without it counts as an int and GetFloat
    // would treat it as absent. Keys stand in the order in which they were first set.
    EXPECT_EQ(StoreText(), R"({"score":-2147483648,"volume":0.1,"whole":2.0,"tiny":1e-45,"name":"Grüße \"🎮\""})");

    Run::Begin();
    EXPECT_EQ(PreferenceStore::GetInt("score"), -2147483647 - 1);
    EXPECT_EQ(PreferenceStore::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PreferenceStore::GetFloat("whole"), 2.0f);
    EXPECT_EQ(PreferenceStore::GetFloat("tiny"), 1.0e-45f);
    EXPECT_EQ(PreferenceStore::GetString("name"), "Grüße \"🎮\"");
    EXPECT_FALSE(PreferenceStore::HasKey("gone"));
    EXPECT_EQ(PreferenceStore::GetString("gone", "default"), "default");

    PreferenceStore::DeleteAll();
    PreferenceStore::Save();
    EXPECT_EQ(StoreText(), "{}");
}

TEST_F(Preferences, TheTemporariesOfSavesKilledMidWayGoAtTheNextLaunch) {
    WriteStore(R"({"level":3})");
    const std::filesystem::path killed = folder / "preferences.json.tmp.4242.0";
    // Has the same ending but does not start with the store's file name, so the cleanup must leave
    // it alone.
    const std::filesystem::path otherFile = folder / "device.tmp.4242.0";
    ASSERT_TRUE(SaveFileAtomically(killed, R"({"lev)"));
    ASSERT_TRUE(SaveFileAtomically(otherFile, "not the store's"));
    // This first access loads the store and with it clears the temporaries, so it has to come
    // before the checks on the files.
    EXPECT_EQ(PreferenceStore::GetInt("level"), 3);
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(otherFile));
}

TEST_F(Preferences, AValueOfAnotherTypeReadsAsAbsentAndIsKept) {
    // The value of "large" is 2^32, whose low 32 bits are zero: a read that cut it down would
    // return 0, not the default.
    WriteStore(R"({"int":5,"float":1.5,"text":"x","large":4294967296,"list":[1]})");
    EXPECT_EQ(PreferenceStore::GetFloat("int", -1), -1);
    EXPECT_EQ(PreferenceStore::GetString("int", "d"), "d");
    EXPECT_EQ(PreferenceStore::GetInt("float", -1), -1);
    EXPECT_EQ(PreferenceStore::GetInt("text", -1), -1);
    EXPECT_EQ(PreferenceStore::GetInt("large", -1), -1);
    EXPECT_EQ(PreferenceStore::GetInt("list", -1), -1);
    EXPECT_TRUE(PreferenceStore::HasKey("list"));
    EXPECT_EQ(PreferenceStore::GetInt("int"), 5);

    // Saving rewrites the file as a whole, so the values that no getter could read as asked must
    // be carried over too, in their old places.
    PreferenceStore::SetInt("int", 6);
    ASSERT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(StoreText(), R"({"int":6,"float":1.5,"text":"x","large":4294967296,"list":[1]})");
}

TEST_F(Preferences, UnreadableStoresAreSetAsideUnderNewNames) {
    // An object cut short, text that is no JSON, an empty file, and valid JSON whose top level is
    // not an object.
    const std::vector<std::string> unreadable = {R"({"a":)", "{garbled", "", R"([1,2])"};
    for (size_t i = 0; i < unreadable.size(); ++i) {
        SCOPED_TRACE(unreadable[i]);
        // Comes before the file is written, so that the first access of the new run loads the bad
        // text and not what the round before left in memory.
        Run::Begin();
        WriteStore(unreadable[i]);
        WarningRecorder recorder;
        EXPECT_FALSE(PreferenceStore::HasKey("a"));
        EXPECT_EQ(recorder.warnings.size(), 1u);
        // The names run preferences.json.bad, then .bad.1, .bad.2 and .bad.3, as the earlier ones
        // are taken.
        std::string aside = i == 0 ? "preferences.json.bad" : fmt::format("preferences.json.bad.{}", i);
        EXPECT_EQ(ReadWholeFile(folder / aside), unreadable[i]);
        PreferenceStore::SetInt("fresh", 1);
        ASSERT_TRUE(PreferenceStore::Save());
        EXPECT_EQ(StoreText(), R"({"fresh":1})");
    }
    // The later rounds must not have overwritten the first file set aside.
    EXPECT_EQ(ReadWholeFile(folder / "preferences.json.bad"), unreadable[0]);
}

// Ways to make the next write fail: a folder that refuses new files, and a file-size limit that a full disk
// resembles, which holds even for root.
struct WriteBlocker {
    const char* name;
    // Returns false if the block would have no effect, in which case the test skips it and does
    // not call unblock.
    bool (*block)(const std::filesystem::path& folder);
    void (*unblock)(const std::filesystem::path& folder);
};

// Shorter than any store text the test saves, so a write breaks off after a few bytes.
constexpr rlim_t TinyFileBytes = 4;

const WriteBlocker writeBlockers[] = {
    {"read-only folder",
     [](const std::filesystem::path& folder) {
         // Permission bits do not hold root back, so the folder would still take new files.
         if (::geteuid() == 0) return false;
         // The owner may list and enter the folder but not create, rename or remove files in it.
         std::filesystem::permissions(folder, std::filesystem::perms(0500));
         return true;
     },
     [](const std::filesystem::path& folder) {
         std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
     }},
    {"file-size limit",
     [](const std::filesystem::path&) {
         // Going past the limit raises this signal, which ends the process by default. Ignored, it
         // lets the write fail with an error that the store can handle.
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         // Lowers the soft limit and leaves the hard one, because a process without privileges
         // could not raise that again.
         limit.rlim_cur = TinyFileBytes;
         return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
     },
     [](const std::filesystem::path&) {
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = limit.rlim_max;
         ::setrlimit(RLIMIT_FSIZE, &limit);
         std::signal(SIGXFSZ, SIG_DFL);
     }},
};

TEST_F(Preferences, AFailedWriteKeepsTheOldFileWarnsOnceAndIsRetried) {
    for (const WriteBlocker& blocker : writeBlockers) {
        SCOPED_TRACE(blocker.name);
        PreferenceStore::SetInt("level", 1);
        ASSERT_TRUE(PreferenceStore::Save());
        const std::string before = StoreText();
        if (!blocker.block(folder)) {
            std::cout << "Skipping the " << blocker.name << ": root writes into it all the same\n";
            continue;
        }
        // Made after the save that works and kept across both failing ones, so its single warning
        // covers the two failures together.
        WarningRecorder recorder;
        PreferenceStore::SetInt("level", 2);
        PreferenceStore::SetInt("bonus", 5);
        EXPECT_FALSE(PreferenceStore::Save());
        // A further change between the failures must neither bring a second warning nor get lost:
        // the save that works later has to write 3, not 2.
        PreferenceStore::SetInt("level", 3);
        EXPECT_FALSE(PreferenceStore::Save());
        blocker.unblock(folder);
        EXPECT_EQ(recorder.warnings.size(), 1u);
        EXPECT_EQ(StoreText(), before);
        // No temporary file may stay behind from the failed writes; the lock file was there since
        // the first save.
        EXPECT_EQ(FileNames(), (std::vector<std::string>{"preferences.json", "preferences.json.lock"}));

        // Nothing is set after the block is lifted, so this writes the changes that the failed
        // saves left pending.
        EXPECT_TRUE(PreferenceStore::Save());
        EXPECT_EQ(StoreText(), R"({"level":3,"bonus":5})");
        // Lets the next blocker's round add the key anew, to a file that holds the level alone.
        PreferenceStore::DeleteKey("bonus");
    }
}

TEST_F(Preferences, TwoProgramsSharingTheFolderKeepEachOthersKeys) {
    PreferenceStore::SetInt("shared", 1);
    PreferenceStore::SetInt("dropped", 1);
    PreferenceStore::OnQuit(); // no saving thread may be running across the fork
    // Makes sure the parent has the old values in memory before the child changes the file behind
    // its back.
    ASSERT_EQ(PreferenceStore::GetInt("dropped"), 1);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit in this block, or it would carry on with the remaining
    // tests as a second copy of the runner.
    if (child == 0) {
        Run::Begin();
        PreferenceStore::SetInt("other", 2);
        PreferenceStore::DeleteKey("dropped");
        // _exit runs no destructors or exit handlers, so the child's changes have to be on disk
        // before it.
        PreferenceStore::OnQuit();
        ::_exit(PreferenceStore::GetInt("shared") == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A failed expectation in the child would not reach the parent's test results; the exit status
    // carries the outcome instead.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The parent's one change is merged into what the file holds now: the child's "other" stays,
    // and "dropped" does not come back although the parent last read it as 1.
    PreferenceStore::SetInt("mine", 3);
    ASSERT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(StoreText(), R"({"shared":1,"other":2,"mine":3})");
    EXPECT_EQ(PreferenceStore::GetInt("other"), 2);
    EXPECT_FALSE(PreferenceStore::HasKey("dropped"));
}

TEST_F(Preferences, AChangeReachesTheDiskByItselfWithinHalfASecond) {
    using namespace std::chrono;
    PreferenceStore::SetInt("coins", 7);
    // Leaves far more than the half second expected, so a busy machine does not fail the test; the
    // loop ends as soon as the text is there.
    steady_clock::time_point deadline = steady_clock::now() + seconds(2);
    while (StoreText() != R"({"coins":7})" && steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(10));
    EXPECT_EQ(StoreText(), R"({"coins":7})");
}

TEST_F(Preferences, EndingARunSavesWhatIsPending) {
    PreferenceStore::SetString("last", "words");
    // Neither Save nor OnQuit comes before this, so the pending value must be written as the old
    // run ends.
    Run::Begin();
    EXPECT_EQ(PreferenceStore::GetString("last"), "words");
}

} // namespace
} // namespace engine
