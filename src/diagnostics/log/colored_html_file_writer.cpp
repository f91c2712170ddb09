/*
 * Keeps one HTML page on disk in step with the coloured output it receives. Setting a path closes
 * the current page with its closing tags, then creates a new page with a header or reopens an
 * existing one at the point where its content ended. The base class builds each piece through the
 * colouring and conversion hooks and passes it to Write, which sends it straight to the file.
 * Whether the stream is open is the one state that the hooks and Write go by: on a closed writer
 * they add no markup and write nothing.
 */
#include "diagnostics/log/colored_html_file_writer.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/math/color.h"

namespace octolane {

namespace fs = std::filesystem;

constexpr std::string_view ClosingTags = "</body></html>";
constexpr std::string_view LineReturn = "<br>";
constexpr char LineEnd = '\n';

namespace {

// The lines are joined by CR LF with none after the last; the caller adds the line end that
// follows the header.
std::string BuildHtmlHeader() {
    constexpr std::string_view lines[] = {
        "<!DOCTYPE html>",
        "<html>",
        "<head>",
        "<title>OBQ Log</title>",
        "<style>",
        "    body",
        "    {",
        "       \tbackground-color:#202020;",
        "        color: #D3D3D3;",
        "        font-family: Lucida Console,Lucida Sans Typewriter,monaco,Bitstream Vera Sans Mono,monospace;",
        "        font-size: 12px;",
        "        -webkit-font-smoothing: none;",
        "        font-smooth:never;",
        "\t\twhite-space: nowrap;",
        "    }",
        "</style>",
        "</head>",
        "<body>",
    };
    std::string header;
    for (std::string_view line : lines) {
        if (!header.empty()) header += "\r\n";
        header += line;
    }
    return header;
}

/// Whether the file ends with the closing tags of a finished page.
bool EndsWithClosingTags(const fs::path& path) {
    std::error_code error;
    uintmax_t size = fs::file_size(path, error);
    // The size is unsigned, so a file shorter than the tags has to leave here before the
    // subtraction below would wrap round.
    if (error || size < ClosingTags.size()) return false;
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(size - ClosingTags.size()));
    std::string tail(ClosingTags.size(), '\0');
    file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    // A short read leaves the stream in a failed state, so it counts as no closing tags even if
    // part of the tail matches.
    return file && tail == ClosingTags;
}

[[noreturn]] void ThrowOpenFailure(const fs::path& path) {
    throw fs::filesystem_error("cannot open the log page", path, std::make_error_code(std::errc::io_error));
}

} // namespace

ColoredHtmlFileWriter::ColoredHtmlFileWriter() : HtmlHeader(BuildHtmlHeader()) {}

ColoredHtmlFileWriter::~ColoredHtmlFileWriter() { DisposeFileStream(); }

void ColoredHtmlFileWriter::SetOutputFilePathname(std::string_view path) {
    if (path == _outputFilePathname && IsOpen()) return;
    // The old page gets its closing tags before the new one is opened, so setting an empty path is
    // also the way to finish a page.
    DisposeFileStream();
    _outputFilePathname = path;
    if (!_outputFilePathname.empty()) CreateFileAndOpenStream();
}

void ColoredHtmlFileWriter::DisposeFileStream() {
    if (!IsOpen()) return;
    stream << ClosingTags;
    stream.flush();
    stream.close();
}

void ColoredHtmlFileWriter::CreateFileAndOpenStream() {
    fs::path path(_outputFilePathname);
    bool exists = fs::exists(path);
    if (!exists && path.has_parent_path()) fs::create_directories(path.parent_path());
    if (!exists) {
        // Opening for output alone creates the file and would empty an existing one, which is why
        // this mode is kept to the branch for new files.
        stream.open(path, std::ios::out | std::ios::binary);
        if (!stream) ThrowOpenFailure(path);
        stream << HtmlHeader << LineEnd;
        stream.flush();
        return;
    }
    // A finished page goes on over its closing tags; one that was never finished goes on after its last byte.
    bool finished = EndsWithClosingTags(path);
    // Input and output together keep the existing content and let the write position be moved back
    // over the tags.
    stream.open(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!stream) ThrowOpenFailure(path);
    if (finished)
        stream.seekp(-static_cast<std::streamoff>(ClosingTags.size()), std::ios::end);
    else
        stream.seekp(0, std::ios::end);
    // An empty line, written as "<br>" and a line end, sets the new output apart from what the
    // page already holds.
    Write("", true);
}

void ColoredHtmlFileWriter::StartColoring(std::string& sb, const ColoredTextFragment& fragment) {
    if (IsOpen()) sb += fmt::format("<font color={}>", ColorToHexa(fragment.color));
}

void ColoredHtmlFileWriter::EndColoring(std::string& sb, const ColoredTextFragment&) {
    if (IsOpen()) sb += "</font>";
}

std::string ColoredHtmlFileWriter::Convert(std::string_view content) {
    std::string escaped;
    escaped.reserve(content.size());
    // Works a byte at a time: "a < b" becomes "a&nbsp;&lt;&nbsp;b". Bytes of multi-byte characters
    // match no case and pass through unchanged.
    for (char c : content) {
        switch (c) {
        case ' ': escaped += "&nbsp;"; break;
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

void ColoredHtmlFileWriter::Write(std::string_view content, bool addLineReturn) {
    if (!IsOpen()) return;
    stream << content;
    if (addLineReturn) stream << LineReturn << LineEnd;
    // Flushing after each piece lets a browser show the page while it is still open, and hands the
    // text to the system before anything later can go wrong.
    stream.flush();
}

std::string ColoredHtmlFileWriter::ColorToHexa(engine::Color color) {
    engine::Color32 bytes(color);
    // Each channel takes two digits, zero-padded: the bytes 255, 128, 0 give "FF8000" and a
    // channel of 5 gives "05".
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

} // namespace octolane
