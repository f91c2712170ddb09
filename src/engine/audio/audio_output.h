#pragma once

namespace engine {

class AudioSource;

/// The sound device and the sources it mixes. Once a frame, after the routines, it mixes the frame's length of
/// sound from every playing source and moves them on; with no device it only moves them on.
class AudioOutput {
public:
    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
};

} // namespace engine
