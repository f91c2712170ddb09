#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "diagnostics/log/colored_html_file_writer.h"
#include "diagnostics/log/colors.h"
#include "diagnostics/log/console.h"
#include "engine/core/run.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

/// Keeps every call it receives.
class RecordingWriter : public IColoredTextWriter {
public:
    struct Call {
        std::vector<ColoredTextFragment> fragments;
        bool addLineReturn;
    };
    void Write(std::span<const ColoredTextFragment> fragments, bool addLineReturn) override {
        calls.push_back({{fragments.begin(), fragments.end()}, addLineReturn});
    }
    void Clear() override { ++clears; }

    std::vector<Call> calls;
    int clears = 0;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ConsoleOutput : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Console::RegisterWriter(recorder);
    }
    std::shared_ptr<RecordingWriter> recorder = std::make_shared<RecordingWriter>();
};

TEST_F(ConsoleOutput, PlainItemsTakeTheColourOfTheMomentAndItLastsIntoTheNextCall) {
    engine::Color before = Console::CurrentColor();
    EXPECT_EQ(before, Colors::DarkGray);
    Console::WriteLine("first", Colors::Error, "second", nullptr, 3);
    Console::Write("next");
    ASSERT_EQ(recorder->calls.size(), 2u);
    const auto& line = recorder->calls[0];
    EXPECT_TRUE(line.addLineReturn);
    ASSERT_EQ(line.fragments.size(), 4u);
    EXPECT_EQ(line.fragments[0].color, before);
    EXPECT_EQ(line.fragments[1].color, Colors::Error);
    EXPECT_EQ(line.fragments[1].text, "second");
    EXPECT_EQ(line.fragments[2].text, "(null)");
    EXPECT_EQ(line.fragments[3].text, "3");
    EXPECT_FALSE(recorder->calls[1].addLineReturn);
    EXPECT_EQ(recorder->calls[1].fragments.at(0).color, Colors::Error);
}

TEST_F(ConsoleOutput, ReadyListsKeepTheirOwnColoursAndLeaveTheCurrentOne) {
    std::vector<ColoredTextFragment> ready = Console::WriteTo(Colors::Blue, "ready");
    EXPECT_EQ(Console::CurrentColor(), Colors::Blue) << "WriteTo changes it like a write";
    Console::WriteLine(Colors::Green);
    Console::WriteLine("before ", ready, " after");
    Console::Write(std::span<const ColoredTextFragment>(ready));
    ASSERT_EQ(recorder->calls.size(), 3u);
    const auto& mixed = recorder->calls[1].fragments;
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0].color, Colors::Green);
    EXPECT_EQ(mixed[1].color, Colors::Blue);
    EXPECT_EQ(mixed[2].color, Colors::Green);
    EXPECT_EQ(recorder->calls[2].fragments.at(0).text, "ready");
    EXPECT_EQ(Console::CurrentColor(), Colors::Green);
    Console::Clear();
    EXPECT_EQ(recorder->clears, 1);
}

TEST_F(ConsoleOutput, LinesFromManyThreadsArriveWhole) {
    constexpr int Threads = 4;
    constexpr int Lines = 200;
    std::vector<std::thread> threads;
    threads.reserve(Threads);
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < Lines; ++i)
                Console::WriteLine("thread ", t, " line ", i);
        });
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_EQ(recorder->calls.size(), size_t{Threads * Lines});
    for (const auto& call : recorder->calls)
        EXPECT_EQ(call.fragments.size(), 4u);
}

/// A page written into the test's data folder.
class HtmlLog : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        page = dataFolder / "logs" / "run.html";
        writer = std::make_shared<ColoredHtmlFileWriter>();
        Console::RegisterWriter(writer);
    }

    std::string Header() const { return ColoredHtmlFileWriter().HtmlHeader + "\n"; }

    std::filesystem::path page;
    std::shared_ptr<ColoredHtmlFileWriter> writer;
};

TEST_F(HtmlLog, APageWrittenOverTwoRunsIsOneWellFormedPage) {
    writer->SetOutputFilePathname(page.string());
    Console::WriteLine(Colors::Error, "two words");
    std::string errorColour = ColoredHtmlFileWriter::ColorToHexa(Colors::Error);
    EXPECT_EQ(errorColour, "FF4500");
    std::string firstRun = "<font color=FF4500>two&nbsp;words</font><br>\n";
    EXPECT_EQ(ReadFile(page), Header() + firstRun) << "each write reaches the disk at once";

    // The first run ends with its page still open: the writer finishes it as the run's console lets it go.
    writer.reset();
    engine::Run::Begin();
    auto second = std::make_shared<ColoredHtmlFileWriter>();
    Console::RegisterWriter(second);
    EXPECT_EQ(ReadFile(page), Header() + firstRun + "</body></html>");
    second->SetOutputFilePathname(page.string());
    EXPECT_EQ(second->OutputFilePathname(), page.string());
    Console::Write(engine::Color{0, 0, 0, 0}, "plain");
    second->SetOutputFilePathname("");
    EXPECT_EQ(second->OutputFilePathname(), "");
    EXPECT_EQ(ReadFile(page), Header() + firstRun + "<br>\nplain</body></html>");
}

TEST_F(HtmlLog, TheHeaderIsTheFixedPageHead) {
    std::string header = writer->HtmlHeader;
    EXPECT_EQ(header.substr(0, 34), "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<");
    EXPECT_NE(header.find("\r\n<title>OBQ Log</title>\r\n"), std::string::npos);
    EXPECT_NE(header.find("\r\n       \tbackground-color:#202020;\r\n"), std::string::npos);
    EXPECT_NE(header.find("\r\n\t\twhite-space: nowrap;\r\n"), std::string::npos);
    EXPECT_EQ(header.substr(header.size() - 8), "\r\n<body>");
}

TEST_F(HtmlLog, TextIsEscapedForTheMarkup) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"a b", "a&nbsp;b"},
        {"a ;", "a&nbsp;;"},
        {"<b>bold</b> & more", "&lt;b&gt;bold&lt;/b&gt;&nbsp;&amp;&nbsp;more"},
        {"&nbsp;", "&amp;nbsp;"},
    };
    writer->SetOutputFilePathname(page.string());
    for (const Case& c : cases)
        Console::WriteLine(engine::Color{0, 0, 0, 0}, c.text);
    writer->SetOutputFilePathname("");
    std::string body = ReadFile(page).substr(Header().size());
    std::string expected;
    for (const Case& c : cases)
        expected += std::string(c.written) + "<br>\n";
    EXPECT_EQ(body, expected + "</body></html>");
}

TEST_F(HtmlLog, WritesWhileClosedAreDroppedAndLeaveNoTags) {
    Console::WriteLine(Colors::Red, "dropped");
    writer->SetOutputFilePathname(page.string());
    Console::Write(engine::Color{0, 0, 0, 0}, "kept");
    writer->SetOutputFilePathname("");
    EXPECT_EQ(ReadFile(page), Header() + "kept</body></html>");
}

TEST_F(HtmlLog, APageThatWasNeverFinishedGoesOnAfterItsLastByte) {
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(page, std::ios::binary) << "<html><body>cut short";
    writer->SetOutputFilePathname(page.string());
    writer->SetOutputFilePathname("");
    EXPECT_EQ(ReadFile(page), "<html><body>cut short<br>\n</body></html>");
}

TEST_F(HtmlLog, AFailedOpenIsReportedAndTheSamePathTriesAgain) {
    std::filesystem::path blocker = dataFolder / "blocker";
    std::ofstream(blocker) << "a file where a folder should be";
    std::string blocked = (blocker / "run.html").string();
    EXPECT_THROW(writer->SetOutputFilePathname(blocked), std::filesystem::filesystem_error);
    EXPECT_FALSE(writer->IsOpen());
    Console::WriteLine("dropped");

    std::filesystem::remove(blocker);
    writer->SetOutputFilePathname(blocked);
    EXPECT_TRUE(writer->IsOpen());
    writer->SetOutputFilePathname(blocked);
    Console::WriteLine(engine::Color{0, 0, 0, 0}, "once");
    writer->SetOutputFilePathname("");
    EXPECT_EQ(ReadFile(blocked), Header() + "once<br>\n</body></html>");
}

} // namespace
} // namespace octolane
