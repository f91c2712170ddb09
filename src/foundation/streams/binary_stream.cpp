/*
 * Copies numbers and byte runs between memory and a standard stream in their in-memory form, with
 * no tags or padding. Fixed-size reads go through ReadExactly, which fills the whole value or
 * throws, while ReadBytes settles for a shorter vector.
 */
#include "foundation/streams/binary_stream.h"

#include <bit>
#include <cstring>

namespace octolane {
namespace {

// Reads and writes copy bytes without swapping, so the build must stop on a machine where that
// would change the stored format.
static_assert(std::endian::native == std::endian::little, "the binary streams assume a little-endian machine");

} // namespace

void BinaryWriter::Write(uint32_t value) { stream.write(reinterpret_cast<const char*>(&value), sizeof(value)); }
void BinaryWriter::Write(int32_t value) { stream.write(reinterpret_cast<const char*>(&value), sizeof(value)); }
void BinaryWriter::Write(float value) { stream.write(reinterpret_cast<const char*>(&value), sizeof(value)); }

void BinaryWriter::Write(const std::vector<uint8_t>& bytes) {
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void BinaryReader::ReadExactly(void* destination, size_t size) {
    stream.read(static_cast<char*>(destination), static_cast<std::streamsize>(size));
    // A short read sets the fail flag, on which tellg gives -1; clearing it first lets a handler
    // still ask for the position or seek.
    if (static_cast<size_t>(stream.gcount()) != size) {
        stream.clear();
        throw EndOfStreamError("Unable to read beyond the end of the stream.");
    }
}

uint32_t BinaryReader::ReadUInt32() {
    uint32_t value = 0;
    ReadExactly(&value, sizeof(value));
    return value;
}

float BinaryReader::ReadSingle() {
    float value = 0;
    ReadExactly(&value, sizeof(value));
    return value;
}

std::vector<uint8_t> BinaryReader::ReadBytes(size_t count) {
    // Capping before the allocation means that a count of 4000000000 with 10 bytes left reserves
    // 10 bytes.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(count), Remaining())));
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(stream.gcount()));
    stream.clear();
    return bytes;
}

int64_t BinaryReader::Position() { return static_cast<int64_t>(stream.tellg()); }

void BinaryReader::Seek(int64_t position) {
    stream.clear();
    stream.seekg(position, std::ios::beg);
}

// Measures by seeking to the end and back, so the position is the same afterwards.
int64_t BinaryReader::Remaining() {
    int64_t here = Position();
    stream.seekg(0, std::ios::end);
    int64_t end = Position();
    stream.seekg(here, std::ios::beg);
    return end - here;
}

} // namespace octolane
