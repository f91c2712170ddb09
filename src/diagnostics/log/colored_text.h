#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace octolane {

/// A run of text in one colour; transparent black (0, 0, 0, 0) makes it plain, uncoloured text.
struct ColoredTextFragment {
    engine::Color color{0, 0, 0, 0};
    std::string text;

    bool IsPlain() const { return color == engine::Color{0, 0, 0, 0}; }
};

/// Where coloured console output goes: each writer turns fragments into markup of its own.
class IColoredTextWriter {
public:
    virtual ~IColoredTextWriter() = default;
    virtual void Write(std::span<const ColoredTextFragment> fragments, bool addLineReturn) = 0;
    virtual void Clear() = 0;
};

/// A writer that wraps each coloured fragment in opening and closing markup and emits one piece of text per call.
class BaseColoredWriter : public IColoredTextWriter {
public:
    void Write(std::span<const ColoredTextFragment> fragments, bool addLineReturn) final;

protected:
    virtual void StartColoring(std::string& sb, const ColoredTextFragment& fragment) = 0;
    virtual void EndColoring(std::string& sb, const ColoredTextFragment& fragment) = 0;
    /// Escapes one fragment's text for the target; unchanged here.
    virtual std::string Convert(std::string_view content) { return std::string(content); }
    /// Emits one finished piece of text, ending the line when asked.
    virtual void Write(std::string_view content, bool addLineReturn) = 0;

    std::string sb; ///< Reused by every call.
};

} // namespace octolane
