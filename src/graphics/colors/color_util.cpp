#include "graphics/colors/color_util.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "foundation/random/random_sources.h"
#include "graphics/colors/color_extensions.h"

namespace octolane::ColorUtil {

using engine::Color;

namespace {

constexpr float ByteScale = 255.0f;
constexpr size_t RgbDigits = 6;
constexpr size_t ArgbDigits = 8;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("Not a hexadecimal digit: '" + std::string(1, c) + "'");
}

float HexByte(std::string_view text, size_t at) {
    return static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / ByteScale;
}

} // namespace

Color FromRgb(int r, int g, int b) { return FromRgba(r, g, b, 255); }

Color FromRgba(int r, int g, int b, int a) { return {r / ByteScale, g / ByteScale, b / ByteScale, a / ByteScale}; }

Color FromRgba(int rgba) {
    auto bits = static_cast<uint32_t>(rgba);
    auto byte = [bits](int shift) { return static_cast<int>((bits >> shift) & 0xffu); };
    return FromRgba(byte(24), byte(16), byte(8), byte(0));
}

Color FromGray(int v) { return FromRgb(v, v, v); }

Color FromColor(Color color, float alpha) { return ColorExtensions::WithAlpha(color, alpha); }

Color FromHexa(std::string_view colorcode) {
    std::string_view digits = colorcode.substr(std::min(colorcode.find_first_not_of('#'), colorcode.size()));
    if (digits.size() == RgbDigits) return {HexByte(digits, 0), HexByte(digits, 2), HexByte(digits, 4), 1};
    if (digits.size() < ArgbDigits)
        throw std::invalid_argument("A colour code needs 6 or 8 hexadecimal digits: \"" + std::string(colorcode) +
                                    "\"");
    return {HexByte(digits, 2), HexByte(digits, 4), HexByte(digits, 6), HexByte(digits, 0)};
}

Color FromHSL(float hue, float saturation, float lightness, float alpha) {
    return ColorExtensions::ToRgb({hue, saturation, lightness, alpha});
}

Color GetRandomHueColor(float saturation, float lightness, float alpha) {
    float hue = RandomFloat::Range(0.0f, 360.0f);
    return FromHSL(hue, saturation, lightness, alpha);
}

} // namespace octolane::ColorUtil
