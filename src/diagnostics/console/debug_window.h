#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/text/font.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/immediate/gui_style.h"
#include "foundation/collections/serializable_dictionary.h"

namespace octolane {

/// The on-screen developer window: watched values grouped by name, then the most recent log lines, drawn over the
/// game with the immediate-mode GUI.
class DebugWindow : public engine::GuiBehaviour {
public:
    /// One watched value as shown, or one log line.
    struct LogEntry {
        std::string text;
        engine::Color color;
    };
    using Group = SerializableDictionary<std::string, LogEntry>;

    bool relativePosition = false;             ///< Anchors the window to the screen point of its own object.
    engine::Vector2 position{10, 5};           ///< Top-left corner, screen units from the top left, y down.
    engine::Vector2 size{-1, -1};              ///< Of the background; -1 in either component means no background.
    engine::Color backgroundColor{0, 0, 0, 0}; ///< Alpha 0 means no background.
    SerializableDictionary<std::string, Group> values; ///< Watched values by group, then by name, in posting order.
    bool showButtons = false;                          ///< Shows the row with the fold and clear buttons.
    int LogMaxLines = 16;                              ///< Log lines kept; 0 or less keeps none.
    float LogFixedY = -1; ///< When 0 or more, where log lines start; else they follow the values.
    bool LogNewerLinesAtTop = false;
    std::vector<LogEntry> lines;    ///< In display order.
    engine::Ref<engine::Font> Font; ///< Of both styles; the built-in font when unset at wake.
    int LineCount = 50;             ///< Text lines that fit the screen's height; sets line height and font size.
    engine::GuiStyle style;         ///< Of labels, built on the first draw.
    engine::GuiStyle buttonStyle;   ///< Built on the first draw.
    engine::Color foregroundColor = engine::Color::White(); ///< Of headings, and of items posted without a colour.
    bool shadow = true;                                     ///< Draws every label over a one-unit black shadow.
    bool isFolded = false;                                  ///< Shows only the button row.

    void LogVar(std::string_view group, std::string_view key, std::string_view value, engine::Color color);
    void LogVar(std::string_view key, std::string_view value);
    void LogVar(std::string_view value);
    void Log(std::string_view line, engine::Color color);

    void ClearAllLines();
    void ClearAllVars();
    void ClearGroup(std::string_view group);
    /// The group stays, even when it becomes empty.
    void ClearVar(std::string_view group, std::string_view key);

    /// Draws the text over its shadow, when asked for one, moved by one unit right and down.
    static void DrawLabel(const engine::Rect& rect, std::string_view text, const engine::GuiStyle& style,
                          engine::Color color, bool shadow);
    /// The engine's count of rendered frames.
    static uint64_t frameCount();

    /// Screen units between lines: the screen's height over LineCount, in whole units; 0 when LineCount is 0.
    int LineHeight() const;

    void OnWake() override;
    void OnGui() override;

private:
    bool stylesBuilt = false;

    engine::Color OrForeground(engine::Color color) const;
    void BuildStyles();
    void ApplyFont(int lineHeight);
    engine::Vector2 Origin() const;
    float DrawButtonRow();
    float DrawValues(float y, float lineHeight);
    void DrawLines(float y, float lineHeight);
};

} // namespace octolane
