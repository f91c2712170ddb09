#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "diagnostics/console/debug_text.h"
#include "diagnostics/log/colored_text.h"
#include "engine/math/color.h"

namespace octolane {

/// One item handed to the console: a text, a colour that colours the plain items after it, a ready list of
/// fragments, or a missing item.
class ConsoleItem {
public:
    using Fragments = std::vector<ColoredTextFragment>;

    ConsoleItem(std::nullptr_t) : value(std::monostate{}) {}
    /// A null text is a missing item.
    ConsoleItem(const char* text) : value(text ? Value(std::string(text)) : Value(std::monostate{})) {}
    ConsoleItem(std::string_view text) : value(std::string(text)) {}
    ConsoleItem(const std::string& text) : value(text) {}
    ConsoleItem(engine::Color color) : value(color) {}
    ConsoleItem(Fragments fragments) : value(std::move(fragments)) {}
    /// Anything else reads as its debug text.
    template <class T>
        requires requires(const T& item) { DebugText::Of(item); }
    ConsoleItem(const T& item) : value(DebugText::Of(item)) {}

    using Value = std::variant<std::monostate, std::string, engine::Color, Fragments>;
    const Value& Get() const { return value; }

private:
    Value value;
};

/// Developer output in colour, fanned out to every registered writer. Callable from any thread: it takes its
/// fragment-list lock before its writers lock, never the other way round.
class Console {
public:
    /// Every writer registered receives everything, once per registration, for the rest of the run.
    static void RegisterWriter(std::shared_ptr<IColoredTextWriter> writer);

    template <class... Items>
    static void Write(const Items&... content) {
        WriteItems(false, {ConsoleItem(content)...});
    }
    template <class... Items>
    static void WriteLine(const Items&... content) {
        WriteItems(true, {ConsoleItem(content)...});
    }
    /// Turns the items into fragments in the current colour and hands them to each writer in one piece.
    static void WriteItems(bool addLineReturn, std::initializer_list<ConsoleItem> content);

    /// Hands a ready list to each writer unchanged; the current colour is neither used nor changed.
    static void Write(std::span<const ColoredTextFragment> list);
    static void WriteLine(std::span<const ColoredTextFragment> list);

    /// The fragments of the items, written nowhere; colour items still change the current colour.
    template <class... Items>
    static std::vector<ColoredTextFragment> WriteTo(const Items&... content) {
        std::vector<ColoredTextFragment> list;
        WriteToFragmentList(list, {ConsoleItem(content)...});
        return list;
    }
    static void WriteToFragmentList(std::vector<ColoredTextFragment>& list, std::initializer_list<ConsoleItem> content);

    static void Clear();

    /// The colour of the next plain item; it lasts from one call to the next until a colour item changes it.
    static engine::Color CurrentColor();

private:
    static void HandOver(std::span<const ColoredTextFragment> fragments, bool addLineReturn);
};

} // namespace octolane
