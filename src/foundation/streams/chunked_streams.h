#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/vector3.h"
#include "foundation/streams/binary_stream.h"

namespace octolane {

/// Length-prefixed chunks, so that a reader can skip or survive a record that it fails on: a 32-bit length, then
/// that many bytes. An empty chunk is four zero bytes.
namespace BinaryWriterExtensions {

inline constexpr uint32_t StartBytes = 0xDEADBEEF;
inline constexpr uint32_t EndBytes = 0x0BADF00D;

using WriteChunkDelegate = std::function<void(BinaryWriter&)>;

/// Runs the action on a writer of its own, then writes the length and the bytes it wrote. An exception from the
/// action passes on, and nothing is written.
void WriteChunck(BinaryWriter& writer, const WriteChunkDelegate& writeAction);
void Write(BinaryWriter& writer, engine::Vector3 vector);

} // namespace BinaryWriterExtensions

namespace BinaryReaderExtensions {

inline constexpr uint32_t StartBytes = BinaryWriterExtensions::StartBytes;
inline constexpr uint32_t EndBytes = BinaryWriterExtensions::EndBytes;

using ReadChunkDelegate = std::function<void(BinaryReader&)>;

/// Hands one chunk's payload to the action on a reader of its own. A failing action is logged and skipped; the
/// stream always ends up where the chunk ends. No more is read than the stream holds, whatever length is stored.
void ReadChunk(BinaryReader& reader, const ReadChunkDelegate& readAction);
/// Reads a control word; throws std::runtime_error when it is not the expected one.
void ReadGuardBytes(BinaryReader& reader, uint32_t bytes);
engine::Vector3 ReadVector3(BinaryReader& reader);

} // namespace BinaryReaderExtensions
} // namespace octolane
