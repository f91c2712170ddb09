#pragma once

#include <string>

namespace engine {

/// Names this build of the program: 32 hex characters, the same for every launch of one binary.
std::string BuildId();

/// Names this installation: 32 random hex characters, made on first use and kept in the data folder. It is drawn from
/// a random source, never from anything that identifies the machine.
std::string DeviceId();

} // namespace engine
