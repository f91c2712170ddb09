/*
 * Checks the form of the build and device ids, and that a device id is stored in its data folder
 * and read back from there.
 */
#include "engine/platform/ids.h"

#include "engine/platform/file_saving.h"
#include "engine/platform/temporary_data_folder.h"

namespace engine {
namespace {

bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(BuildId, IsThirtyTwoHexCharactersAndFixed) {
    EXPECT_TRUE(IsHexId(BuildId())) << BuildId();
    EXPECT_EQ(BuildId(), BuildId());
}

using DeviceIdentity = TemporaryDataFolder;

TEST_F(DeviceIdentity, IsMadeOnceForEachDataFolderAndKeptThere) {
    std::string id = DeviceId();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(ReadWholeFile(folder / "device-id"), id);
    // The id must outlast the start of a new run.
    Run::Begin();
    EXPECT_EQ(DeviceId(), id);

    std::filesystem::path other = folder / "other";
    // Another folder gets its own id; going back must find the first one again.
    DataFolder::Set(other);
    EXPECT_NE(DeviceId(), id);
    DataFolder::Set(folder);
    EXPECT_EQ(DeviceId(), id);
}

TEST_F(DeviceIdentity, AMalformedStoredIdIsReplaced) {
    ASSERT_TRUE(SaveFileAtomically(folder / "device-id", "not an id"));
    WarningRecorder recorder;
    std::string id = DeviceId();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(ReadWholeFile(folder / "device-id"), id);
    // Replacing a malformed id warns once, and the new id is written over the old text.
    EXPECT_EQ(recorder.warnings.size(), 1u);
}

} // namespace
} // namespace engine
