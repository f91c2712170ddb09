#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"
#include "input/records/input_states.h"

namespace octolane {

/// One moment of a recording: the input states that changed then and free-form event texts. Only the time and the
/// state strings are stored; the states and events are rebuilt from those strings after loading.
struct InputFrame {
    float time = 0; ///< Seconds since the start of the recording.
    std::vector<std::shared_ptr<InputState>> states;
    std::vector<std::string> customEvents; ///< Must not begin with "mbs", "ps" or "ks", or they read back as states.
    std::vector<std::string> statesData;   ///< The stored form: one string a state, then the custom events.

    /// The first custom event that begins with the text, or nullptr.
    const std::string* FindState(std::string_view startsWith) const;

    /// Rebuilds the stored strings from the states and events.
    void OnBeforeStore();
    /// Rebuilds the states and events from the stored strings, then empties those. A damaged string is logged and
    /// skipped.
    void OnAfterLoad();
};

} // namespace octolane
