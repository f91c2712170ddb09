/*
 * Converts recorded input between typed state objects and short strings. Before storing, Write
 * turns states into prefixed text and the custom events follow unchanged; after loading, the
 * prefix picks a reader, and text with no known prefix becomes a custom event. A reader returns
 * nullptr for text it cannot use, and loading goes on with the next string. Writer and readers
 * agree through the fixed offsets below, so a change of format must touch both.
 */
#include "input/records/input_frame.h"

#include <cctype>
#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/vectors/vector2_extensions.h"
#include "input/source/key_names.h"

namespace octolane {

REFLECT_STRUCT(InputFrame) { FIELDS(time, statesData); }

namespace {

constexpr std::string_view MouseButtonPrefix = "mbs";
constexpr std::string_view PositionPrefix = "ps";
constexpr std::string_view KeyPrefix = "ks";
constexpr std::string_view UnknownStateString = "?";

// Where the fields sit in "mbs 0 d" and "ks 027 d".
constexpr size_t ButtonDigitAt = 4;
constexpr size_t ButtonStateAt = 6;
constexpr size_t KeyCodeAt = 3;
constexpr size_t KeyCodeDigits = 3;
constexpr size_t KeyStateAt = 7;
constexpr size_t PositionTextAt = 3;

constexpr char DownLetter = 'd';

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
char StateLetter(bool isDown) { return isDown ? 'd' : 'u'; }

std::string Write(const InputState& state) {
    if (auto* position = dynamic_cast<const PositionState*>(&state))
        return "ps " + Vector2Extensions::ToParsableString(position->position);
    if (auto* button = dynamic_cast<const MouseButtonState*>(&state))
        return fmt::format("mbs {} {}", button->button, StateLetter(button->isDown));
    // Padding the code to three digits keeps the state letter at index 7: key 27 pressed is
    // written "ks 027 d".
    if (auto* key = dynamic_cast<const KeyState*>(&state))
        return fmt::format("ks {:03} {}", static_cast<int>(key->key), StateLetter(key->isDown));
    engine::Log::Warning("Unknown state " + engine::detail::ReadableTypeName(typeid(state)));
    return std::string(UnknownStateString);
}

std::shared_ptr<InputState> ReadMouseButton(std::string_view text) {
    // The length test covers index 6, the last one read, so "mbs 0" is refused before its missing
    // letter is touched.
    if (text.size() <= ButtonStateAt || !IsDigit(text[ButtonDigitAt])) return nullptr;
    auto state = std::make_shared<MouseButtonState>();
    state->button = text[ButtonDigitAt] - '0';
    // A letter other than 'd' reads as released.
    state->isDown = text[ButtonStateAt] == DownLetter;
    state->name = fmt::format("MB_{}", text[ButtonDigitAt]);
    return state;
}

std::shared_ptr<InputState> ReadPosition(std::string_view text) {
    if (text.size() <= PositionTextAt) return nullptr;
    auto state = std::make_shared<PositionState>();
    try {
        // Parse reports malformed text by throwing; the handler turns that into the same nullptr
        // that the other readers give, so one bad position does not end the load.
        state->position = Vector2Extensions::Parse(text.substr(PositionTextAt));
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
    state->name = "mousePosition";
    return state;
}

std::shared_ptr<InputState> ReadKey(std::string_view text) {
    if (text.size() <= KeyStateAt) return nullptr;
    int code = 0;
    for (char c : text.substr(KeyCodeAt, KeyCodeDigits)) {
        if (!IsDigit(c)) return nullptr;
        // Builds the number from the left: "027" goes 0, 2, 27.
        code = code * 10 + (c - '0');
    }
    // Checked before the cast, so a number that is no key code does not become a KeyState.
    if (!KeyNames::IsKeyCode(code)) return nullptr;
    auto state = std::make_shared<KeyState>();
    state->key = static_cast<engine::KeyCode>(code);
    state->isDown = text[KeyStateAt] == DownLetter;
    state->name = "K_" + KeyNames::NameOf(state->key);
    return state;
}

} // namespace

const std::string* InputFrame::FindState(std::string_view startsWith) const {
    for (const std::string& event : customEvents)
        if (event.starts_with(startsWith)) return &event;
    return nullptr;
}

void InputFrame::OnBeforeStore() {
    // Starting from empty keeps a second store from doubling the entries.
    statesData.clear();
    for (const std::shared_ptr<InputState>& state : states)
        statesData.push_back(Write(*state));
    statesData.insert(statesData.end(), customEvents.begin(), customEvents.end());
}

void InputFrame::OnAfterLoad() {
    states.clear();
    customEvents.clear();
    for (const std::string& text : statesData) {
        std::shared_ptr<InputState> state;
        if (text.starts_with(MouseButtonPrefix))
            state = ReadMouseButton(text);
        else if (text.starts_with(PositionPrefix))
            state = ReadPosition(text);
        else if (text.starts_with(KeyPrefix))
            state = ReadKey(text);
        else {
            // Kept as it is, in stored order, and not treated as damage.
            customEvents.push_back(text);
            continue;
        }
        if (state)
            states.push_back(std::move(state));
        else
            engine::Log::Error(
                fmt::format("The recorded input state '{}' at {} s is damaged and is skipped", text, time));
    }
    // InputRecord::ReadStoredFrames takes a non-empty list as not yet read, so emptying it marks
    // this frame as done.
    statesData.clear();
}

} // namespace octolane
