/*
 * Stores posted values and log lines, and draws them over the game. Posting and clearing change
 * just the stores; OnGui reads them at each pass, so an entry stays on screen until it is
 * replaced, trimmed or cleared. A pass sets up styles and line height first, because all later
 * steps measure text with them. It then draws the background, the button row, the values and the
 * log lines, each part passing on the y where the next may start.
 */
#include "diagnostics/console/debug_window.h"

#include <fmt/format.h>

#include "diagnostics/console/debug_text.h"
#include "diagnostics/console/gui_utility_ex.h"
#include "engine/core/time.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"

namespace octolane {

constexpr float EntryIndent = 25;      ///< Screen units between a group's heading and its entries.
constexpr float ButtonRowEndSpace = 6; ///< Screen units after the "Clear log" button.
// Measured for its height alone, when neither LineCount nor the style gives a font size.
constexpr std::string_view HeightProbe = "abc";

namespace {

float ScreenWidth() { return static_cast<float>(engine::Screen::Width()); }
float ScreenHeight() { return static_cast<float>(engine::Screen::Height()); }

} // namespace

// Runs when an entry is posted, not when it is drawn: a later change of foregroundColor reaches
// the headings and new entries, while stored ones keep their colour.
engine::Color DebugWindow::OrForeground(engine::Color color) const {
    return color == NoColor ? foregroundColor : color;
}

void DebugWindow::LogVar(std::string_view group, std::string_view key, std::string_view value, engine::Color color) {
    // The group and the name are made at their first post; a later post under the same pair
    // replaces both text and colour.
    values[std::string(group)][std::string(key)] = LogEntry{std::string(value), OrForeground(color)};
}

void DebugWindow::LogVar(std::string_view key, std::string_view value) { LogVar("", key, value, NoColor); }

// Picks the overload of key and value, so the text is stored under an empty name in the default
// group. Each call thus replaces the text of the one before, and DrawValues shows it without a
// label.
void DebugWindow::LogVar(std::string_view value) { LogVar("", value); }

void DebugWindow::Log(std::string_view line, engine::Color color) {
    // Leaving here also keeps a negative limit from the cast to size_t below, which would turn it
    // into a huge one. Lines already held are dropped at the next post, not when the limit
    // changes.
    if (LogMaxLines <= 0) {
        lines.clear();
        return;
    }
    // A line "hit" posted in frame 120 is stored as "[120] hit".
    LogEntry entry{fmt::format("[{}] {}", frameCount(), line), OrForeground(color)};
    // The limit may have been lowered since the last line, so trim down to it, oldest first.
    auto limit = static_cast<size_t>(LogMaxLines);
    // Newest first means that the oldest line is at the back, so trimming pops from there.
    if (LogNewerLinesAtTop) {
        while (lines.size() >= limit)
            lines.pop_back();
        lines.insert(lines.begin(), std::move(entry));
    } else {
        // Leaves limit - 1 lines, to make room for the new one. With 16 held and a limit of 16,
        // one goes; with the limit lowered to 10, 16 - 10 + 1 = 7 go and 9 stay.
        if (lines.size() >= limit) lines.erase(lines.begin(), lines.begin() + (lines.size() - limit + 1));
        lines.push_back(std::move(entry));
    }
}

void DebugWindow::ClearAllLines() { lines.clear(); }

void DebugWindow::ClearAllVars() { values.Clear(); }

void DebugWindow::ClearGroup(std::string_view group) { values.Remove(std::string(group)); }

void DebugWindow::ClearVar(std::string_view group, std::string_view key) {
    std::string name(group);
    // The test keeps the index operator from adding an empty group for a name that was never
    // posted. A group emptied here still counts as content in OnGui, and its heading is still
    // drawn.
    if (values.Contains(name)) values[name].Remove(std::string(key));
}

// The shadow goes first so that the text covers it. The GUI colour stays set to the text's colour
// afterwards, so whatever is drawn next must set its own.
void DebugWindow::DrawLabel(const engine::Rect& rect, std::string_view text, const engine::GuiStyle& style,
                            engine::Color color, bool shadow) {
    if (shadow) {
        engine::Gui::SetColor(engine::Color::Black());
        engine::Gui::Label({rect.x + 1, rect.y + 1, rect.width, rect.height}, text, style);
    }
    engine::Gui::SetColor(color);
    engine::Gui::Label(rect, text, style);
}

uint64_t DebugWindow::frameCount() { return engine::Time::FrameCount(); }

// A screen 1080 high with 50 lines gives 21. The result is also 0 when LineCount exceeds the
// screen's height; OnGui then takes the height from the style.
int DebugWindow::LineHeight() const { return LineCount != 0 ? engine::Screen::Height() / LineCount : 0; }

void DebugWindow::OnWake() {
    if (!Font) Font = engine::Font::BuiltIn();
}

// Does its work at the first draw only. It replaces both styles whole, sizes included, so
// ApplyFont has to run after it.
void DebugWindow::BuildStyles() {
    std::string fontName = Font ? Font->File() : std::string(engine::Font::BuiltInName);
    if (stylesBuilt) return;
    stylesBuilt = true;
    buttonStyle = engine::GuiStyle::Button();
    buttonStyle.textColor = engine::Color::White();
    buttonStyle.font = fontName;
    style = engine::GuiStyle::Label();
    style.textColor = engine::Color::White();
    // Without padding and wrapping, a measured size is that of the text alone, and a long entry is
    // not broken over the lines below it.
    style.padding = {};
    style.wordWrap = false;
}

// Every font of the engine is dynamic, so a line height always sets the size of both styles.
void DebugWindow::ApplyFont(int lineHeight) {
    std::string fontName = Font ? Font->File() : std::string(engine::Font::BuiltInName);
    // With a LineCount the size is set again at every pass, because the screen's height may have
    // changed; without one, just a new font needs work.
    if (LineCount == 0 && style.font == fontName) return;
    style.font = fontName;
    // Without a line height the styles keep the font size they have.
    if (lineHeight == 0) return;
    style.fontSize = lineHeight;
    buttonStyle.fontSize = lineHeight;
}

// The offset counts twice when the window follows its object: once as the offset and once more on top of it.
engine::Vector2 DebugWindow::Origin() const {
    if (!relativePosition) return position;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return position;
    engine::Vector3 screen = camera->WorldToScreenPoint(GetTransform().Position());
    // Screen points count y up from the bottom and the GUI counts it down from the top, hence the
    // subtraction. With position (10, 5), a screen 1080 high and the object at (400, 1000), the
    // origin is (420, 90).
    return {2 * position.x + screen.x, 2 * position.y + (ScreenHeight() - screen.y)};
}

// Returns the y below the row, where the values start. A click on the fold button counts in the
// same pass, since OnGui tests isFolded after this call.
float DebugWindow::DrawButtonRow() {
    engine::Gui::BeginHorizontal();
    if (engine::Gui::RowButton(isFolded ? " Show " : " Hide ", buttonStyle)) isFolded = !isFolded;
    engine::Gui::FlexibleSpace();
    if (engine::Gui::RowButton("Clear log", buttonStyle)) {
        ClearAllLines();
        ClearAllVars();
    }
    engine::Gui::Space(ButtonRowEndSpace);
    engine::Gui::EndHorizontal();
    return engine::Gui::LayoutY();
}

float DebugWindow::DrawValues(float y, float lineHeight) {
    for (const std::string& groupName : values.Keys()) {
        engine::Vector2 heading = engine::Gui::CalcSize(groupName, style);
        DrawLabel({0, y, heading.x, heading.y}, groupName, style, foregroundColor, shadow);
        // Every heading takes a line, even the blank one of the default group, whose name is
        // empty.
        y += lineHeight;
        const Group& group = values.At(groupName);
        for (const std::string& name : group.Keys()) {
            const LogEntry& entry = group.At(name);
            float valueX = EntryIndent;
            if (!name.empty()) {
                std::string label = name + ": ";
                engine::Vector2 labelSize = engine::Gui::CalcSize(label, style);
                DrawLabel({EntryIndent, y, labelSize.x, labelSize.y}, label, style, entry.color, shadow);
                // The value starts right after its label: one 40 units wide puts it at 25 + 40 =
                // 65. Without a name it starts at the indent.
                valueX += labelSize.x;
            }
            float textHeight = engine::Gui::CalcSize(entry.text, style).y;
            DrawLabel({valueX, y, ScreenWidth(), textHeight}, entry.text, style, entry.color, shadow);
            y += lineHeight;
        }
    }
    // One line for each heading and each entry: a single group of three entries at line height 21,
    // started at 0, returns 84.
    return y;
}

// From a copy, so that a line posted while drawing waits for the next pass.
void DebugWindow::DrawLines(float y, float lineHeight) {
    std::vector<LogEntry> shown = lines;
    for (const LogEntry& line : shown) {
        float textHeight = engine::Gui::CalcSize(line.text, style).y;
        DrawLabel({0, y, ScreenWidth(), textHeight}, line.text, style, line.color, shadow);
        y += lineHeight;
    }
}

void DebugWindow::OnGui() {
    // With nothing posted the whole window is absent, background and buttons included.
    if (lines.empty() && values.Count() == 0) return;
    BuildStyles();
    int lineHeight = LineHeight();
    ApplyFont(lineHeight);
    if (lineHeight == 0)
        lineHeight =
            style.fontSize > 0 ? style.fontSize : static_cast<int>(engine::Gui::CalcSize(HeightProbe, style).y);

    engine::Vector2 origin = Origin();
    engine::Gui::SetColor(engine::Color::White());
    if (size.x != -1 && size.y != -1 && backgroundColor.a != 0)
        GUIUtilityEx::DrawFilledRect({origin.x, origin.y, size.x, size.y}, backgroundColor);

    // Inside the area, coordinates count from the origin, which is why the drawing methods start
    // at x 0. Every path from here must reach EndArea.
    engine::Gui::BeginArea({origin.x, origin.y, ScreenWidth() - origin.x, ScreenHeight() - origin.y});
    float y = showButtons ? DrawButtonRow() : 0;
    if (!isFolded) {
        auto h = static_cast<float>(lineHeight);
        y = DrawValues(y, h);
        // LogFixedY is measured inside the area too, and 0 counts as fixed. At 200 the lines start
        // there however far the values reach, so a long list of values can run into them.
        DrawLines(LogFixedY >= 0 ? LogFixedY : y, h);
    }
    engine::Gui::EndArea();
}

// The posted values, the lines and the styles are left out, as they are filled while the game
// runs.
REFLECT(DebugWindow, engine::GuiBehaviour) {
    FIELDS(relativePosition, position, size, backgroundColor, showButtons, LogMaxLines, LogFixedY, LogNewerLinesAtTop,
           Font, LineCount, foregroundColor, shadow, isFolded);
}

} // namespace octolane
