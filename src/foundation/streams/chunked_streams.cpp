/*
 * Frames records by length, so that a failure inside one record need not disturb those after it.
 * Writing collects a record in memory and then emits its size and bytes; reading lifts the whole
 * payload out of the outer stream and lets the action work on that copy. Guard words and vectors
 * are plain values with no length of their own.
 */
#include "foundation/streams/chunked_streams.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace octolane {

void BinaryWriterExtensions::WriteChunck(BinaryWriter& writer, const WriteChunkDelegate& writeAction) {
    // The length precedes the payload but is known only after the action ran, hence the buffer. An
    // action that writes one Vector3 yields the length 12 and then 12 bytes.
    std::ostringstream buffer;
    BinaryWriter chunk(buffer);
    writeAction(chunk);
    std::string bytes = buffer.str();
    writer.Write(static_cast<uint32_t>(bytes.size()));
    writer.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void BinaryWriterExtensions::Write(BinaryWriter& writer, engine::Vector3 vector) {
    writer.Write(vector.x);
    writer.Write(vector.y);
    writer.Write(vector.z);
}

void BinaryReaderExtensions::ReadChunk(BinaryReader& reader, const ReadChunkDelegate& readAction) {
    uint32_t length = reader.ReadUInt32();
    if (length == 0) return;
    int64_t start = reader.Position();
    int64_t end = start + length;
    // This moves the outer reader past the payload before the action runs, so an action that reads
    // too little or throws halfway does not shift the next record.
    std::vector<uint8_t> payload = reader.ReadBytes(length);
    std::istringstream payloadStream(std::string(payload.begin(), payload.end()));
    BinaryReader chunk(payloadStream);
    try {
        readAction(chunk);
    } catch (const std::exception& error) {
        engine::Log::Error("Error reading chunk stream. Got an exception.");
        engine::Log::Error(error.what());
    } catch (...) {
        engine::Log::Error("Error reading chunk stream. Got an exception.");
        engine::Log::Error("an exception of unknown type");
    }
    int64_t position = reader.Position();
    // A stream that ends early shows up here: with a stored length of 100 and 40 bytes left,
    // position is start + 40 and end is start + 100.
    if (position != end) {
        engine::Log::Error(fmt::format(
            "Error reading stream, chunk size mismatch. Seeking in stream ( position is {}, should be : {}.", position,
            end));
        reader.Seek(end);
    }
}

void BinaryReaderExtensions::ReadGuardBytes(BinaryReader& reader, uint32_t bytes) {
    uint32_t found = reader.ReadUInt32();
    // The word has been consumed by now, even when the mismatch throws.
    if (found != bytes)
        throw std::runtime_error(
            fmt::format("Error reading control bytes, found {:08X} instead of {:08x}", found, bytes));
}

engine::Vector3 BinaryReaderExtensions::ReadVector3(BinaryReader& reader) {
    float x = reader.ReadSingle();
    float y = reader.ReadSingle();
    float z = reader.ReadSingle();
    return {x, y, z};
}

} // namespace octolane
