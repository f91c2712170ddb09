/*
 * Parses hex colours and converts between RGB and HSV, with hue as a fraction of a full turn split
 * into six sectors.
 */
#include "engine/math/color.h"

#include <cmath>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha is preset to 255, so six digits give an opaque colour.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
}

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
    float max = color.MaxColorComponent();
    float min = Mathf::Min(Mathf::Min(color.r, color.g), color.b);
    float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; returning here also avoids dividing by zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (max == color.r)
        hue = (color.g - color.b) / delta;
    else if (max == color.g)
        hue = 2.0f + (color.b - color.r) / delta;
    else
        hue = 4.0f + (color.r - color.g) / delta;
    hue /= 6.0f;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which
    // wraps to 0.917.
    if (hue < 0.0f) hue += 1.0f;
    // Adding 1 to a tiny negative hue can round to exactly 1, which is the same red as 0.
    h = hue >= 1.0f ? 0.0f : hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    h = Mathf::Repeat(h, 1.0f);
    float sector = h * 6.0f;
    int i = static_cast<int>(std::floor(sector)) % 6;
    float f = sector - std::floor(sector);
    // For h = 0.25, s = 1, v = 1, sector is 1.5, so i = 1, f = 0.5, q = 0.5 and p = 0, giving
    // (0.5, 1, 0).
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (i) {
    case 0: c = {v, t, p}; break;
    case 1: c = {q, v, p}; break;
    case 2: c = {p, v, t}; break;
    case 3: c = {p, q, v}; break;
    case 4: c = {t, p, v}; break;
    default: c = {v, p, q}; break;
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
    return c;
}

} // namespace engine
