/*
 * Checks in a temporary folder that an atomic save either replaces the whole file or reports an
 * error, and leaves no extra files in both cases.
 */
#include "engine/platform/file_saving.h"

#include "engine/platform/temporary_data_folder.h"

namespace engine {
namespace {

using FileSaving = TemporaryDataFolder;

TEST_F(FileSaving, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    std::filesystem::path file = folder / "save.json";
    ASSERT_TRUE(SaveFileAtomically(file, "old"));
    ASSERT_TRUE(SaveFileAtomically(file, std::string(100000, 'x')));
    EXPECT_EQ(ReadWholeFile(file), std::string(100000, 'x'));
    EXPECT_EQ(FileNames(), std::vector<std::string>{"save.json"});
}

TEST_F(FileSaving, AFailedSaveSaysWhyAndCleansUp) {
    std::filesystem::path blocked = folder / "blocked";
    // A directory with content cannot be replaced by a file, which makes the save fail at its
    // target.
    std::filesystem::create_directories(blocked / "inside");
    SaveResult result = SaveFileAtomically(blocked, "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("blocked"), std::string::npos) << result.error;
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_EQ(FileNames(), std::vector<std::string>{"blocked"});

    // The parent folder does not exist, and saving does not create it.
    EXPECT_FALSE(SaveFileAtomically(folder / "missing" / "file", "x"));
    EXPECT_EQ(ReadWholeFile(folder / "missing" / "file"), std::nullopt);
    // Reading a directory gives no value, just as a missing file does.
    EXPECT_EQ(ReadWholeFile(blocked), std::nullopt);
}

} // namespace
} // namespace engine
