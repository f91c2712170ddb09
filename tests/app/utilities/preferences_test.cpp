/*
 * Checks a group of small utilities: preferences, screen classes, file helpers and project paths.
 * Preferences keep their entries in order in memory and turn them into one line of text, with "="
 * inside an entry, "|" between entries and "%" before a separator that belongs to the text; Save
 * and Load move that text to and from the store under the object's name. The file tests build a
 * small tree in the test's data folder and check what is on disk afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/utilities/file_utility.h"
#include "app/utilities/preferences.h"
#include "app/utilities/project_util.h"
#include "app/utilities/screen_util.h"
#include "engine/core/run.h"
#include "engine/platform/file_saving.h"
#include "engine/platform/preference_store.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class Utilities : public engine::testing::EngineTest {};

TEST_F(Utilities, PreferencesEscapeSeparatorsAndReadTheirOwnTextBack) {
    Preferences preferences("Game.Settings");
    preferences.SetString("a=b", "x|y");
    preferences.SetBool("sound", true);
    preferences.SetInt("level", -12);
    // Entries stand in the order they were set. The "=" in the first key and the "|" in its value
    // are escaped, and a bool is written as 1.
    EXPECT_EQ(preferences.EncodeValues(), "a%=b=x%|y|sound=1|level=-12");
    preferences.Save();

    Preferences loaded("Game.Settings");
    loaded.SetInt("kept", 1);
    loaded.Load();
    EXPECT_EQ(loaded.GetString("a=b", ""), "x|y");
    EXPECT_TRUE(loaded.GetBool("sound", false));
    EXPECT_EQ(loaded.GetInt("level", 0), -12);
    // Load replaces what was in memory when the store has text for the name, so "kept" is gone and
    // the default 5 comes back.
    EXPECT_EQ(loaded.GetInt("kept", 5), 5);

    Preferences absent("Nothing.Here");
    absent.SetInt("kept", 1);
    absent.Load();
    // With nothing stored under the name, Load leaves the values in memory alone.
    EXPECT_EQ(absent.GetInt("kept", 5), 1);
}

TEST_F(Utilities, PreferencesRefuseWhatWouldCorruptTheNextEntry) {
    Preferences preferences("p");
    ExpectError("must not end in '%'");
    // A "%" at the end would escape the separator written after it: in "ratio=50%|a=1" the "|"
    // would read as part of the value. A key has the same trouble with its "=".
    EXPECT_FALSE(preferences.SetString("ratio", "50%"));
    EXPECT_FALSE(preferences.SetString("50%", "ratio"));
    // Elsewhere a "%" does no harm and is accepted. The count that follows shows that the two
    // refused entries left nothing behind.
    EXPECT_TRUE(preferences.SetString("a", "%b"));
    EXPECT_TRUE(preferences.Values().size() == 1);
    preferences.DecodeValues("flag=true|count=x|bare");
    // Only the stored form of a bool counts: "true" is present but reads as false, and the default
    // is not used.
    EXPECT_FALSE(preferences.GetBool("flag", true));
    // Text that is not a number gives the default, while "bare", an entry without "=", exists with
    // an empty value and so does not.
    EXPECT_EQ(preferences.GetInt("count", 3), 3);
    EXPECT_EQ(preferences.GetString("bare", "?"), "");
    // A missing entry is stored at the end of the list as well as returned, so later calls see it
    // and ignore their own default.
    EXPECT_EQ(preferences.GetOrCreateInt("made", 4), 4);
    EXPECT_EQ(preferences.Values().back().first, "made");
    EXPECT_TRUE(preferences.GetOrCreateBool("sound", true));
    EXPECT_TRUE(preferences.GetOrCreateBool("sound", false)) << "the value made first is kept";
    EXPECT_EQ(preferences.Values().back(), (std::pair<std::string, std::string>{"sound", "1"}));
    EXPECT_EQ(preferences.GetOrCreateString("car", "taxi"), "taxi");
    EXPECT_EQ(preferences.GetOrCreateString("car", "van"), "taxi");
    preferences.Clear();
    EXPECT_TRUE(preferences.Values().empty());
}

TEST_F(Utilities, ScreenShapesFallIntoThreeClasses) {
    // Height over width is about 2.17, 1.78, 1.33 and 0.56. The last is a screen on its side: it
    // is not turned upright first, so it counts as Short.
    struct Case {
        int width, height;
        ScreenSizeSetting expected;
    } cases[] = {{1080, 2340, ScreenSizeSetting::Tall},
                 {1080, 1920, ScreenSizeSetting::Medium},
                 {1536, 2048, ScreenSizeSetting::Short},
                 {1920, 1080, ScreenSizeSetting::Short}};
    for (const Case& c : cases) {
        ::engine::Run::Begin(); // the class is kept for the run once known
        EXPECT_EQ(ScreenUtil::ScreenSize(c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

TEST_F(Utilities, FilesAreListedCopiedOnlyAsFilesAndMissingFoldersGiveNothing) {
    std::filesystem::path root = dataFolder / "tree";
    std::string nested = (root / "deep" / "b.txt").string();
    // Takes the path of a file and makes the folders above it, which the saves below need.
    FileUtility::CreateDirectoryIfNeeded(nested);
    ASSERT_TRUE(engine::SaveFileAtomically(nested, "b"));
    ASSERT_TRUE(engine::SaveFileAtomically(root / "a.txt", "a"));
    ASSERT_TRUE(engine::SaveFileAtomically(root / "c.png", "c"));
    std::vector<std::string> names, pathnames;
    FileUtility::ListFilesNamesAndPathnames(root.string(), "*.txt", names, pathnames);
    // Folders are read in no fixed order, so the names are sorted before comparing. Sorting one
    // list alone breaks its pairing with the pathnames, which are therefore only counted.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(pathnames.size(), 2u);
    // The filter is given the name without its extension. Both lists are filled afresh on each
    // call, so nothing remains of the two text files.
    FileUtility::ListFilesNamesAndPathnames(root.string(), "*", names, pathnames,
                                            [](const std::string& name, const std::string&) { return name == "c"; });
    EXPECT_EQ(names, std::vector<std::string>{"c"});
    FileUtility::ListFilesNamesAndPathnames((root / "none").string(), "*", names, pathnames);
    EXPECT_TRUE(names.empty() && pathnames.empty());

    // The folder "copy" does not exist yet; the copy makes it.
    EXPECT_TRUE(FileUtility::CopyFileOrDirectory(nested, (root / "copy" / "b.txt").string()));
    ExpectError("No copy source file at");
    // Despite the method's name a folder is refused as a source, and nothing is left at the
    // target.
    EXPECT_FALSE(FileUtility::CopyFileOrDirectory((root / "deep").string(), (root / "copy2").string()));
    EXPECT_FALSE(std::filesystem::exists(root / "copy2"));

    // Moving, unlike copying, accepts a folder as a whole. A missing source, further down, leaves
    // no target behind.
    FileUtility::MoveFileOrDirectory((root / "copy").string(), (root / "moved").string());
    EXPECT_TRUE(std::filesystem::exists(root / "moved" / "b.txt"));
    EXPECT_FALSE(std::filesystem::exists(root / "copy"));
    FileUtility::MoveFileOrDirectory((root / "a.txt").string(), (root / "moved" / "a.txt").string());
    EXPECT_TRUE(std::filesystem::exists(root / "moved" / "a.txt"));
    FileUtility::MoveFileOrDirectory((root / "none").string(), (root / "ghost").string());
    EXPECT_FALSE(std::filesystem::exists(root / "ghost"));
}

TEST_F(Utilities, ProjectPathsAreTheContentFolderAndTheFoldersAboveIt) {
    // All paths derive from the content folder: if it were /work/game/content, the project path
    // would be /work/game, its name "game" and the folder of all projects /work.
    const std::filesystem::path content = ProjectUtil::GetAssetPath();
    EXPECT_TRUE(std::filesystem::is_directory(content / "common")) << content;
    EXPECT_EQ(ProjectUtil::GetProjectPath(), content.parent_path().string());
    EXPECT_EQ(ProjectUtil::GetProjectName(), content.parent_path().filename().string());
    EXPECT_EQ(ProjectUtil::GetAllProjectsPath(), content.parent_path().parent_path().string());
}

} // namespace
} // namespace octolane
