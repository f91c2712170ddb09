#pragma once

#include <cstdint>

#include "engine/math/color.h"

/// The 69 named colours of the framework. The lower-case and the capitalised names are separate colours:
/// `gray` is not `Gray`, and `Gray` is lighter than `DarkGray`.
namespace octolane::ColorPalette {

/// An opaque colour of 0xRRGGBB, each byte over 255.
constexpr engine::Color Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xffu) / 255.0f, ((rgb >> 8) & 0xffu) / 255.0f, (rgb & 0xffu) / 255.0f, 1};
}

inline constexpr engine::Color transparent{1, 1, 1, 0};
inline constexpr engine::Color darkDarkGray{0.15f, 0.15f, 0.15f, 1};
inline constexpr engine::Color darkGray{0.35f, 0.35f, 0.35f, 1};
inline constexpr engine::Color gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr engine::Color midLightGray{0.65f, 0.65f, 0.65f, 1};
inline constexpr engine::Color lightGray{0.75f, 0.75f, 0.75f, 1};
inline constexpr engine::Color lightLightGray{0.875f, 0.875f, 0.875f, 1};
inline constexpr engine::Color lightGreen = Hex(0x80FF80);
inline constexpr engine::Color darkDarkGreen = Hex(0x009600);
inline constexpr engine::Color darkGreen = Hex(0x00C800);
inline constexpr engine::Color green = Hex(0x00FF00);
inline constexpr engine::Color limeGreen = Hex(0xC8EB46);
inline constexpr engine::Color mintGreen = Hex(0x98FB98);
inline constexpr engine::Color yellowGreen = Hex(0xADFF2F);
inline constexpr engine::Color red = Hex(0xFF0000);
inline constexpr engine::Color blue = Hex(0x0000FF);
inline constexpr engine::Color cyan = Hex(0x00FFFF);
inline constexpr engine::Color magenta = Hex(0xFF00FF);
inline constexpr engine::Color indianRed = Hex(0xCD5C5C);
inline constexpr engine::Color redRuby = Hex(0xE0115F);
inline constexpr engine::Color darkRed = Hex(0x8B0000);
inline constexpr engine::Color redCinnabar = Hex(0xE44D30);
inline constexpr engine::Color orange = Hex(0xFFA500);
inline constexpr engine::Color orangeBlood = Hex(0xFF4100);
inline constexpr engine::Color yellowOrange = Hex(0xFFC000);
inline constexpr engine::Color yellow = Hex(0xFFFF00);
inline constexpr engine::Color whiteYellow = Hex(0xFFFF80);
inline constexpr engine::Color pink = Hex(0xFFC0CB);
inline constexpr engine::Color purple = Hex(0xA500FF);
inline constexpr engine::Color olive = Hex(0x808000);
inline constexpr engine::Color oliveDark = Hex(0x404000);
inline constexpr engine::Color navy = Hex(0x000080);
inline constexpr engine::Color gold = Hex(0xEDDA74);
inline constexpr engine::Color brown = Hex(0x663300);
inline constexpr engine::Color brownRust = Hex(0xA55D35);
inline constexpr engine::Color maroon = Hex(0x98391E);
inline constexpr engine::Color LightGray = Hex(0xD3D3D3);
inline constexpr engine::Color Gray = Hex(0xA9A9A9);
inline constexpr engine::Color DarkGray = Hex(0x808080);
inline constexpr engine::Color DarkDarkGray = Hex(0x404040);
inline constexpr engine::Color Green = Hex(0x008000);
inline constexpr engine::Color Yellow = Hex(0xFFFF00);
inline constexpr engine::Color Orange = Hex(0xFFA500);
inline constexpr engine::Color DarkGreen = Hex(0x006400);
inline constexpr engine::Color WhiteGreen = Hex(0xF0FFE6);
inline constexpr engine::Color BrightGreen = Hex(0xDCFF5A);
inline constexpr engine::Color WhiteSmoke = Hex(0xF5F5F5);
inline constexpr engine::Color GreenYellow = Hex(0xADFF2F);
inline constexpr engine::Color LimeGreen = Hex(0x32CD32);
inline constexpr engine::Color LightCyan = Hex(0xE0FFFF);
inline constexpr engine::Color Cyan = Hex(0x00FFFF);
inline constexpr engine::Color DeepSkyBlue = Hex(0x00BFFF);
inline constexpr engine::Color DodgerBlue = Hex(0x1E90FF);
inline constexpr engine::Color Gold = Hex(0xFFD700);
inline constexpr engine::Color DarkGoldenrod = Hex(0xB8860B);
inline constexpr engine::Color Chocolate = Hex(0xD2691E);
inline constexpr engine::Color Pink = Hex(0xFFC0CB);
inline constexpr engine::Color HotPink = Hex(0xFF69B4);
inline constexpr engine::Color LightCoral = Hex(0xF08080);
inline constexpr engine::Color MediumPurple = Hex(0x9370DB);
inline constexpr engine::Color OrangeRed = Hex(0xFF4500);
inline constexpr engine::Color IndianRed = Hex(0xCD5C5C);
inline constexpr engine::Color LightSteelBlue = Hex(0xB0C4DE);
inline constexpr engine::Color SteelBlue = Hex(0x4682B4);
inline constexpr engine::Color RosyBrown = Hex(0xBC8F8F);
inline constexpr engine::Color LightSlateGray = Hex(0x778899);
inline constexpr engine::Color SlateGray = Hex(0x708090);
inline constexpr engine::Color LightSkyBlue = Hex(0x87CEFA);
inline constexpr engine::Color CornflowerBlue = Hex(0x6495ED);

} // namespace octolane::ColorPalette
