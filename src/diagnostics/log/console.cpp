/*
 * Turns mixed items into coloured fragments and passes them to the registered writers. Items go
 * through WriteToFragmentList, which applies and updates the current colour, and then through
 * HandOver, which calls the writers in order of registration; ready lists go to HandOver directly.
 * The fragment list and current colour sit under one lock and the writers under another.
 */
#include "diagnostics/log/console.h"

#include <mutex>

#include "diagnostics/log/colors.h"
#include "engine/core/run.h"

namespace octolane {

constexpr std::string_view MissingItemText = "(null)";

namespace {

/// The console's two shares of state, each read and written only under its own lock.
struct FragmentState {
    std::vector<ColoredTextFragment> publicFragmentList;
    engine::Color currentColor = Colors::DarkGray;
};
struct WriterState {
    std::vector<std::shared_ptr<IColoredTextWriter>> writers;
};

// A lock local to a function is made on first use, so console calls made while other static
// objects are being built find it ready. It is recursive because WriteItems holds it while
// WriteToFragmentList takes it again.
std::recursive_mutex& FragmentLock() {
    static std::recursive_mutex lock;
    return lock;
}
std::recursive_mutex& WritersLock() {
    static std::recursive_mutex lock;
    return lock;
}
engine::RunLocal<FragmentState> fragments;
engine::RunLocal<WriterState> writers;

} // namespace

void Console::RegisterWriter(std::shared_ptr<IColoredTextWriter> writer) {
    std::scoped_lock guard(WritersLock());
    writers->writers.push_back(std::move(writer));
}

void Console::WriteItems(bool addLineReturn, std::initializer_list<ConsoleItem> content) {
    // Held until the writers are done, so pieces built from items reach them in the order in which
    // they were built.
    std::scoped_lock guard(FragmentLock());
    std::vector<ColoredTextFragment>& list = fragments->publicFragmentList;
    WriteToFragmentList(list, content);
    // Emptied before the hand-over, so that a writer's failure leaves nothing behind for the next call.
    std::vector<ColoredTextFragment> written = std::move(list);
    // A moved-from vector is valid but its content is unspecified; clearing it makes it certainly
    // empty.
    list.clear();
    HandOver(written, addLineReturn);
}

void Console::Write(std::span<const ColoredTextFragment> list) { HandOver(list, false); }

void Console::WriteLine(std::span<const ColoredTextFragment> list) { HandOver(list, true); }

void Console::WriteToFragmentList(std::vector<ColoredTextFragment>& list, std::initializer_list<ConsoleItem> content) {
    std::scoped_lock guard(FragmentLock());
    // A reference, so a colour item outlasts the call. The items "a", Red, "b" give "a" in the
    // earlier colour and "b" in red, and the next call starts in red.
    engine::Color& current = fragments->currentColor;
    for (const ConsoleItem& item : content) {
        const ConsoleItem::Value& value = item.Get();
        if (const auto* ready = std::get_if<ConsoleItem::Fragments>(&value))
            list.insert(list.end(), ready->begin(), ready->end());
        else if (const auto* color = std::get_if<engine::Color>(&value))
            current = *color;
        else if (const auto* text = std::get_if<std::string>(&value))
            list.push_back({current, *text});
        else
            list.push_back({current, std::string(MissingItemText)});
    }
}

void Console::Clear() {
    std::scoped_lock guard(WritersLock());
    for (const auto& writer : writers->writers)
        writer->Clear();
}

engine::Color Console::CurrentColor() {
    std::scoped_lock guard(FragmentLock());
    return fragments->currentColor;
}

void Console::HandOver(std::span<const ColoredTextFragment> list, bool addLineReturn) {
    // The lock stays held while the writers run, so registering from another thread waits and
    // cannot change the list under the loop.
    std::scoped_lock guard(WritersLock());
    for (const auto& writer : writers->writers)
        writer->Write(list, addLineReturn);
}

} // namespace octolane
