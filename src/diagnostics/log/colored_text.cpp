/*
 * Joins a list of fragments into one string, with markup around the coloured ones only, and passes
 * it to the subclass in a single call.
 */
#include "diagnostics/log/colored_text.h"

namespace octolane {

void BaseColoredWriter::Write(std::span<const ColoredTextFragment> fragments, bool addLineReturn) {
    sb.clear();
    for (const ColoredTextFragment& fragment : fragments) {
        if (!fragment.IsPlain()) StartColoring(sb, fragment);
        sb += Convert(fragment.text);
        if (!fragment.IsPlain()) EndColoring(sb, fragment);
    }
    Write(std::string_view(sb), addLineReturn);
    sb.clear();
}

} // namespace octolane
