#pragma once

#include <cstdint>

namespace engine {

/// The callbacks that cost something only for the classes that override them.
enum class Phase : uint32_t {
    Frame = 1u << 0,
    LateFrame = 1u << 1,
    PhysicsStep = 1u << 2,
    Start = 1u << 3,
    Focus = 1u << 4,
    Pause = 1u << 5,
    Quit = 1u << 6,
    WillRender = 1u << 7,
    Contacts = 1u << 8, ///< Any trigger or collision callback, 3D or 2D.
    // The lifecycle's callbacks, which a class that leaves them alone is spared as its objects come and go.
    Created = 1u << 9,
    AfterLoad = 1u << 10,
    Wake = 1u << 11,
    Enable = 1u << 12,
    Disable = 1u << 13,
    Destroy = 1u << 14,
};

constexpr uint32_t operator|(Phase a, Phase b) { return static_cast<uint32_t>(a) | static_cast<uint32_t>(b); }
constexpr uint32_t operator|(uint32_t phases, Phase phase) { return phases | static_cast<uint32_t>(phase); }
constexpr bool HasPhase(uint32_t phases, Phase phase) { return (phases & static_cast<uint32_t>(phase)) != 0; }

} // namespace engine
