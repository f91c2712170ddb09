/*
 * Checks the binary chunk format by writing into a string stream and reading the bytes back
 * through a second stream. A chunk is a length followed by its content, and the reader must end on
 * the next chunk whatever the callback does. Guard words and vectors are checked byte by byte as
 * well.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/streams/chunked_streams.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using Bytes = std::vector<uint8_t>;

class ChunkedStreams : public engine::testing::EngineTest {
protected:
    static Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
    static std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

    // Must stay declared before writer: members are built in declaration order, and writer is
    // constructed from this stream.
    std::ostringstream out;
    BinaryWriter writer{out};
};

TEST_F(ChunkedStreams, ChunksArePrefixedWithTheirLength) {
    BinaryWriterExtensions::WriteChunck(writer, [](BinaryWriter&) {});
    BinaryWriterExtensions::WriteChunck(writer, [](BinaryWriter& w) { w.Write(Bytes{1, 2, 3}); });
    // The length takes four bytes, lowest first: the empty chunk is four zeros, and the second is
    // 3, 0, 0, 0 and then its three bytes.
    EXPECT_EQ(BytesOf(out.str()), (Bytes{0, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3}));
    std::istringstream in(out.str());
    BinaryReader reader(in);
    int calls = 0;
    // An empty chunk is stepped over without calling the callback.
    BinaryReaderExtensions::ReadChunk(reader, [&](BinaryReader&) { ++calls; });
    EXPECT_EQ(calls, 0);
    // Asking for 9 bytes yields 3, because the callback's reader ends where the chunk ends.
    BinaryReaderExtensions::ReadChunk(reader, [&](BinaryReader& r) { EXPECT_EQ(r.ReadBytes(9), (Bytes{1, 2, 3})); });
}

TEST_F(ChunkedStreams, AReaderThatStopsShortOrThrowsLeavesTheStreamOnTheNextChunk) {
    BinaryWriterExtensions::WriteChunck(writer, [](BinaryWriter& w) {
        w.Write(uint32_t(1));
        w.Write(uint32_t(2));
    });
    BinaryWriterExtensions::WriteChunck(writer, [](BinaryWriter& w) { w.Write(uint32_t(3)); });
    BinaryWriterExtensions::WriteChunck(writer, [](BinaryWriter& w) {
        BinaryWriterExtensions::WriteChunck(w, [](BinaryWriter& inner) { inner.Write(uint32_t(4)); });
    });
    std::istringstream in(out.str());
    BinaryReader reader(in);
    // Reads 4 of the chunk's 8 bytes. Unless the rest is skipped, the next call would take the
    // stored 2 for a length.
    BinaryReaderExtensions::ReadChunk(reader, [](BinaryReader& r) { r.ReadUInt32(); });
    // Both messages are expected from the one failing callback below, whose exception must not
    // leave ReadChunk.
    ExpectError("Error reading chunk stream. Got an exception.");
    ExpectError("broken record");
    BinaryReaderExtensions::ReadChunk(reader, [](BinaryReader&) { throw std::runtime_error("broken record"); });
    uint32_t nested = 0;
    BinaryReaderExtensions::ReadChunk(reader, [&](BinaryReader& r) {
        BinaryReaderExtensions::ReadChunk(r, [&](BinaryReader& inner) { nested = inner.ReadUInt32(); });
    });
    EXPECT_EQ(nested, 4u);
}

TEST_F(ChunkedStreams, AHugeStoredLengthReadsOnlyWhatTheStreamHolds) {
    // The length is 2147483632, so with its own 4 bytes the chunk should end at 2147483636. The
    // stream stops at 4 + 2 = 6, which gives the two positions in the message.
    writer.Write(uint32_t(0x7FFFFFF0));
    writer.Write(Bytes{9, 9});
    std::istringstream in(out.str());
    BinaryReader reader(in);
    size_t seen = 0;
    ExpectError(
        "Error reading stream, chunk size mismatch. Seeking in stream ( position is 6, should be : 2147483636.");
    BinaryReaderExtensions::ReadChunk(reader, [&](BinaryReader& r) { seen = r.ReadBytes(100).size(); });
    EXPECT_EQ(seen, 2u);
    EXPECT_THROW(reader.ReadUInt32(), EndOfStreamError);
}

TEST_F(ChunkedStreams, GuardWordsAndVectors) {
    writer.Write(BinaryWriterExtensions::StartBytes);
    writer.Write(BinaryWriterExtensions::EndBytes);
    BinaryWriterExtensions::Write(writer, engine::Vector3(1, 2, 3));
    Bytes bytes = BytesOf(out.str());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0xEF, 0xBE, 0xAD, 0xDE}));
    // Skips both four-byte guard words; 1.0f is 0x3F800000, again stored lowest byte first.
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.end()), (Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}));
    std::istringstream in(out.str());
    BinaryReader reader(in);
    BinaryReaderExtensions::ReadGuardBytes(reader, BinaryReaderExtensions::StartBytes);
    try {
        // The end word comes next, so asking for the start word must throw. The four bytes are
        // still consumed, which lets the vector be read below.
        BinaryReaderExtensions::ReadGuardBytes(reader, BinaryReaderExtensions::StartBytes);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Error reading control bytes, found 0BADF00D instead of deadbeef");
    }
    EXPECT_EQ(BinaryReaderExtensions::ReadVector3(reader), engine::Vector3(1, 2, 3));
}

} // namespace
} // namespace octolane
