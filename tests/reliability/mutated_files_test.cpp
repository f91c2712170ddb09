/*
 * Feeds damaged content, saved files and recorded input to the engine and expects logged errors,
 * not a crash, a hang or an exception. Each test takes intact text, lets Mutator damage it, writes
 * it below the test's data folder and hands the loading to Attempt, which runs it under a
 * HangWatch, steps some frames and begins a new run. The damage is made from the intact text each
 * time, so it does not pile up from case to case. The choice of file and of damage comes from one
 * seeded generator in the fixture, so the same seed, files and standard library bring a failing
 * case back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/run.h"
#include "engine/math/random.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/ids.h"
#include "engine/platform/preference_store.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "input/records/input_record.h"
#include "input/replay/input_player.h"
#include "reliability/long_form.h"
#include "support/engine_test.h"

namespace octolane::testing {
namespace {

namespace fs = std::filesystem;

/// Mutated files a kind: a short run in every check, a long one (OCTOLANE_MUTATIONS=1000) in the soak.
int MutationCount(int shortRun) { return LongForm("OCTOLANE_MUTATIONS", shortRun); }

/// Real seconds that one mutated file may take to load and run a few frames before it counts as a hang.
constexpr auto HangSeconds = std::chrono::seconds(20);
// At Step's default of 60 frames a second this is about 0.08 game seconds, enough for errors that
// show only once the loaded objects are updated.
constexpr int FramesAfterLoading = 5;

// Binary mode keeps the bytes as they are on disk, so that writing them back restores the file
// exactly. A file that cannot be opened reads as an empty text.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the whole text is written
// out before the caller loads the file. Opening it truncates, so nothing of a longer earlier text
// stays behind.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

/// Damages a text as a disk, a bad copy or a hand edit would: a few bytes changed, the end cut off, or two lines
/// swapped. Describes what it did.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : random(seed) {}

    std::string Mutate(std::string text, std::string& what) {
        if (text.empty()) return text;
        switch (Below(3)) {
        case 0: {
            // Half the bytes are ones that mean something to YAML, so that many files still parse and reach the
            // readers of values and references with wrong ones.
            static constexpr std::string_view Meaningful = ":{}[],-#&*!|>'\"%@ \n0123456789.e/";
            // One to eight bytes. Positions are drawn independently, so two changes may hit the
            // same byte, and a drawn byte may equal the one it replaces.
            const int bytes = 1 + Below(8);
            for (int i = 0; i < bytes; ++i)
                text[static_cast<size_t>(Below(static_cast<int>(text.size())))] =
                    Below(2) ? Meaningful[static_cast<size_t>(Below(static_cast<int>(Meaningful.size())))]
                             : static_cast<char>(Below(256));
            what = std::to_string(bytes) + " bytes changed";
            return text;
        }
        case 1: {
            // The length runs from 0 to size - 1, so at least one byte goes: a text of 10 bytes
            // keeps between 0 and 9.
            const size_t length = static_cast<size_t>(Below(static_cast<int>(text.size())));
            what = "cut after " + std::to_string(length) + " bytes";
            return text.substr(0, length);
        }
        default: {
            std::vector<std::string> lines;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            if (lines.size() < 2) return text.substr(0, text.size() / 2);
            // Both picks may be the same line, which leaves the order as it was. The message
            // counts lines from 1, as an editor does.
            const int a = Below(static_cast<int>(lines.size())), b = Below(static_cast<int>(lines.size()));
            std::swap(lines[static_cast<size_t>(a)], lines[static_cast<size_t>(b)]);
            what = "lines " + std::to_string(a + 1) + " and " + std::to_string(b + 1) + " swapped";
            std::string joined;
            // Each line gets a newline, so a text that ended without one gains it here.
            for (const std::string& line : lines)
                joined += line + "\n";
            return joined;
        }
        }
    }

    // Gives a number from 0 to n - 1. The max keeps the range valid for n of 0 or less, which
    // gives 0, so a caller that indexes with the result must first know that its container is not
    // empty.
    int Below(int n) { return std::uniform_int_distribution<int>(0, std::max(n - 1, 0))(random); }

private:
    std::mt19937 random;
};

/// Ends the process, naming the case, when a case outlives its time: a hang must fail the check, not stall it.
class HangWatch {
public:
    // The predicate is checked under the lock before waiting and after each wakeup, so a case that
    // ends before the thread starts to wait is noticed, and a spurious wakeup does not count as
    // the end.
    explicit HangWatch(std::string what)
        : watcher([this, what = std::move(what)] {
              std::unique_lock lock(mutex);
              if (done.wait_for(lock, HangSeconds, [this] { return finished; })) return;
              std::fprintf(stderr, "HANG: %s did not finish within %lld seconds\n", what.c_str(),
                           static_cast<long long>(HangSeconds.count()));
              // A thread stuck in the case cannot be stopped from here, so the whole process ends;
              // the message goes to stderr first, as nothing can be reported afterwards.
              std::abort();
          }) {}
    // The flag is set under the mutex so that the watcher cannot miss it between its check and its
    // wait. The join is required: destroying a joinable std::thread ends the program.
    ~HangWatch() {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        done.notify_all();
        watcher.join();
    }

private:
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    // Must stay the last member: members are built in the order of declaration, and the thread
    // uses the other three as soon as it starts.
    std::thread watcher;
};

/// Each case runs in a run of its own and may log errors; what it must not do is crash, hang or throw.
class MutatedFiles : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ExpectError(""); // any error is the right answer to a damaged file
    }

    // Begins and seeds in the order that EngineTest::SetUp uses, so each case starts from the same
    // engine random numbers. The mutator has its own generator and is not reset, otherwise each
    // case would repeat the same damage.
    void NewRun() {
        engine::World::Teardown();
        engine::Run::Begin();
        engine::Random::InitState(static_cast<int>(seed));
    }

    /// Runs the case under the hang watch; an exception that reaches here is a failure of its own.
    template <class F>
    void Attempt(const std::string& what, F run) {
        // Lives until the end of the function, so the time limit also covers the frames and the
        // teardown in NewRun. An exception skips the remaining frames but not NewRun.
        HangWatch watch(what);
        try {
            run();
            Step(FramesAfterLoading);
        } catch (const std::exception& error) {
            ADD_FAILURE() << what << " threw: " << error.what();
        }
        NewRun();
    }

    // Googletest builds a new fixture for each test, so each test starts this sequence from the
    // beginning, whichever tests ran before it.
    Mutator mutator{static_cast<uint32_t>(LongForm("OCTOLANE_SEED", 1))}; ///< The soak runs several seeds.
};

/// A scene or other content file, by the game and the name it loads under.
struct ContentFile {
    fs::path file;
    std::string game; ///< Empty for common's.
    std::string name; ///< A scene's name, or an asset's path without the extension.
    bool scene = false;
};

std::vector<ContentFile> ContentFiles(const fs::path& root) {
    std::vector<ContentFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        const fs::path relative = fs::relative(entry.path(), root);
        auto part = relative.begin();
        ContentFile found{entry.path()};
        if (*part == "games") found.game = (++part)->string();
        const fs::path inside =
            fs::relative(entry.path(), root / (found.game.empty() ? "common" : "games/" + found.game));
        found.scene = inside.begin()->string() == "scenes";
        found.name = found.scene ? entry.path().stem().string() : (inside.parent_path() / inside.stem()).string();
        files.push_back(found);
    }
    // Directory iteration has no set order; without sorting, the same seed could pick different
    // files on another machine.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    return files;
}

TEST_F(MutatedFiles, DamagedContentGivesErrorsAndNeverACrashOrAHang) {
    const fs::path root = dataFolder / "content";
    // The damage is done to a copy in the data folder, so the real content stays intact and
    // TearDown removes the copy.
    fs::copy(engine::Content::Root(), root, fs::copy_options::recursive);
    const std::vector<ContentFile> files = ContentFiles(root);
    ASSERT_FALSE(files.empty());
    ASSERT_TRUE(engine::Window::Open({.width = 540, .height = 960, .mode = engine::WindowMode::NoGraphics}));
    for (int i = 0; i < MutationCount(40); ++i) {
        const ContentFile& target = files[static_cast<size_t>(mutator.Below(static_cast<int>(files.size())))];
        const std::string original = ReadFile(target.file);
        std::string how;
        WriteFile(target.file, mutator.Mutate(original, how));
        Attempt(fs::relative(target.file, root).string() + " with " + how, [&] {
            engine::Content::SetRoot(root);
            engine::Content::SetGame(target.game);
            if (target.scene) {
                engine::SceneLoading::LoadNow(target.name);
                return;
            }
            std::string problem;
            engine::Asset* asset = engine::Assets::TryLoad(target.name, engine::TypeOf<engine::Asset>(), problem);
            // The cast gives null for a failed load as well as for an asset of another type, so
            // only templates are instantiated.
            if (auto* made = dynamic_cast<engine::Template*>(asset)) made->Instantiate();
        });
        // Puts the intact text back, so that a later case has exactly one damaged file and its
        // message names the whole cause.
        WriteFile(target.file, original);
    }
    engine::Window::Close();
}

TEST_F(MutatedFiles, DamagedSavedFilesGiveErrorsAndTheNextSaveWorks) {
    engine::PreferenceStore::SetInt("level", 12);
    engine::PreferenceStore::SetFloat("volume", 0.8f);
    engine::PreferenceStore::SetString("name", "Zoë \"the\" driver");
    const std::string deviceId = engine::DeviceId();
    ASSERT_TRUE(engine::PreferenceStore::Save());
    // Ends the run that wrote the files before their intact bytes are read as originals.
    NewRun();
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        if (entry.is_regular_file() && entry.path().extension() != ".lock") saved.push_back(entry.path());
    std::sort(saved.begin(), saved.end());
    ASSERT_GE(saved.size(), 2u) << "the preferences and the device id are saved";
    std::vector<std::string> originals;
    originals.reserve(saved.size());
    for (const fs::path& file : saved)
        originals.push_back(ReadFile(file));

    for (int i = 0; i < MutationCount(40); ++i) {
        const size_t pick = static_cast<size_t>(mutator.Below(static_cast<int>(saved.size())));
        std::string how;
        WriteFile(saved[pick], mutator.Mutate(originals[pick], how));
        const std::string what = saved[pick].filename().string() + " with " + how;
        Attempt(what, [&] {
            engine::PreferenceStore::GetInt("level");
            engine::PreferenceStore::GetString("name");
            // Only the length is compared, so an id with other characters passes as long as it has
            // the full size.
            EXPECT_EQ(engine::DeviceId().size(), deviceId.size()) << what;
            engine::PreferenceStore::SetInt("after", i);
            EXPECT_TRUE(engine::PreferenceStore::Save()) << what;
        });
        // Attempt has already begun a new run, so this reads what the case saved, not what it held
        // in memory. The default -1 can never equal i, which starts at 0.
        EXPECT_EQ(engine::PreferenceStore::GetInt("after", -1), i) << what << ": the save after it was lost";
        NewRun();
        // Restores each file, not just the damaged one, because the case itself saved as well.
        for (size_t k = 0; k < saved.size(); ++k)
            WriteFile(saved[k], originals[k]);
        for (const auto& entry : fs::directory_iterator(dataFolder))
            if (entry.path().string().find(".bad") != std::string::npos) fs::remove(entry.path());
    }
}

// Mixes nested lists, quoted texts, fractions and JSON inside a string, so that damage can strike
// at several levels of parsing. Each case damages this constant afresh.
constexpr const char* Recording = R"yaml(class: InputRecord
screenWidth: 540
screenHeight: 960
frames:
  - {time: 0, statesData: ["ps (270 480)", "mbs 0 d"]}
  - {time: 0.05, statesData: ["ps (300 500)"]}
  - {time: 0.1, statesData: ["ps (320 520)", "mbs 0 u", "kd 32", "level started"]}
  - {time: 0.2, statesData: ["ku 32"]}
syncPoints:
  - {time: 0.05, name: Loaded, userData: '{"level": 3}'}
)yaml";

TEST_F(MutatedFiles, DamagedRecordedInputGivesErrorsAndPlaysWhatItCan) {
    const fs::path root = dataFolder / "content";
    const fs::path file = root / "common/recordings/play.yaml";
    // An output stream does not create folders, so they must exist before the first WriteFile.
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(engine::Window::Open({.width = 540, .height = 960, .mode = engine::WindowMode::NoGraphics}));
    for (int i = 0; i < MutationCount(40); ++i) {
        std::string how;
        WriteFile(file, mutator.Mutate(Recording, how));
        Attempt("the recording with " + how, [&] {
            engine::Content::SetRoot(root);
            engine::Ref<InputRecord> record = engine::Assets::Load<InputRecord>("recordings/play");
            if (!record) return;
            record->ReadStoredFrames();
            engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
            engine::SceneObject::Create("Player").AddComponent<InputPlayer>().StartPlaying(*record);
            // Twenty frames are about 0.33 game seconds, past the last intact frame at 0.2;
            // Attempt adds five more.
            Step(20);
        });
    }
    engine::Window::Close();
}

} // namespace
} // namespace octolane::testing
