#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "diagnostics/log/colored_text.h"

namespace octolane {

/// Appends coloured console output to an HTML page on disk that any web browser shows, titled "OBQ Log". The page
/// is open while a path is set and is finished, with its closing tags, when the path changes or is cleared; a page
/// that is opened again goes on where it ended.
class ColoredHtmlFileWriter : public BaseColoredWriter {
public:
    ColoredHtmlFileWriter();
    ~ColoredHtmlFileWriter() override;

    const std::string& OutputFilePathname() const { return _outputFilePathname; }
    /// Finishes the open page and opens the one at the path; an empty path leaves the writer closed. Setting the
    /// path of the open page changes nothing; after a failed open, setting the same path tries again. Throws
    /// std::filesystem::filesystem_error when the page cannot be opened, and the writer then stays closed.
    void SetOutputFilePathname(std::string_view path);
    bool IsOpen() const { return stream.is_open(); }

    void Clear() override {}

    /// RRGGBB, upper case, without "#" or alpha.
    static std::string ColorToHexa(engine::Color color);

    const std::string HtmlHeader;

protected:
    void StartColoring(std::string& sb, const ColoredTextFragment& fragment) override;
    void EndColoring(std::string& sb, const ColoredTextFragment& fragment) override;
    /// Spaces become non-breaking, and the characters of markup are escaped.
    std::string Convert(std::string_view content) override;
    void Write(std::string_view content, bool addLineReturn) override;

private:
    void DisposeFileStream();
    void CreateFileAndOpenStream();

    std::fstream stream;
    std::string _outputFilePathname;
};

} // namespace octolane
