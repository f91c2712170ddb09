#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace octolane {

/// Thrown when a read runs past the end of its stream.
class EndOfStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes little-endian values to a stream.
class BinaryWriter {
public:
    explicit BinaryWriter(std::ostream& stream) : stream(stream) {}

    void Write(uint32_t value);
    void Write(int32_t value);
    void Write(float value);
    void Write(const std::vector<uint8_t>& bytes);

    std::ostream& Stream() { return stream; }

private:
    std::ostream& stream;
};

/// Reads little-endian values from a seekable stream.
class BinaryReader {
public:
    explicit BinaryReader(std::istream& stream) : stream(stream) {}

    uint32_t ReadUInt32();
    float ReadSingle();
    /// Up to count bytes: fewer when the stream ends first.
    std::vector<uint8_t> ReadBytes(size_t count);

    int64_t Position();
    void Seek(int64_t position);
    /// Bytes from the position to the end.
    int64_t Remaining();

private:
    void ReadExactly(void* destination, size_t size);

    std::istream& stream;
};

} // namespace octolane
