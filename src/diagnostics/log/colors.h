/*
 * Gives developer output its own set of colour names, mostly as aliases of the general palette and
 * otherwise as literal values. The first part names shades by hue and brightness, the last part
 * names states such as warnings or deleted items. The aliases are constants taken from the palette
 * at compile time, so a change there reaches the users of both sets.
 */
#pragma once

#include "engine/math/color.h"
#include "graphics/colors/color_palette.h"

namespace octolane {

/// The named colours of developer output: console text, gizmos and test screens.
namespace Colors {

/// An opaque colour of three 0..255 channels.
constexpr engine::Color Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The names are this set's own and often differ from the palette's, so a colour cannot be moved
// from one set to the other by name.
inline constexpr engine::Color White{1, 1, 1, 1};
inline constexpr engine::Color BrightGray = ColorPalette::WhiteSmoke;
inline constexpr engine::Color Gray = ColorPalette::LightGray;
// The palette's Gray goes by DarkGray here, while the palette's DarkGray is DimmedDarkGray. The
// console starts out in this colour.
inline constexpr engine::Color DarkGray = ColorPalette::Gray;
inline constexpr engine::Color DimmedDarkGray = ColorPalette::DarkGray;
inline constexpr engine::Color WhiteGreen = ColorPalette::WhiteGreen;
// Bytes divides each channel by 255, so this is about (0.86, 1, 0.35) with full alpha.
inline constexpr engine::Color BrightGreen = Bytes(220, 255, 90);
inline constexpr engine::Color Green = ColorPalette::GreenYellow;
inline constexpr engine::Color DimmedGreen = ColorPalette::LimeGreen;
// The palette's plain Green is the dark one here; Green in this set is GreenYellow.
inline constexpr engine::Color DarkGreen = ColorPalette::Green;
inline constexpr engine::Color DimmedDarkGreen = ColorPalette::DarkGreen;
inline constexpr engine::Color WhiteBlue = ColorPalette::LightCyan;
inline constexpr engine::Color BrightBlue = ColorPalette::Cyan;
inline constexpr engine::Color Blue = ColorPalette::DeepSkyBlue;
inline constexpr engine::Color DimmedBlue = ColorPalette::DodgerBlue;
inline constexpr engine::Color DarkBlue = Bytes(32, 32, 128);
inline constexpr engine::Color DimmedDarkBlue = Bytes(16, 16, 64);
inline constexpr engine::Color BrightYellow = ColorPalette::Yellow;
inline constexpr engine::Color Yellow = ColorPalette::Gold;
inline constexpr engine::Color DimmedYellow = ColorPalette::DarkGoldenrod;
inline constexpr engine::Color Orange = ColorPalette::Orange;
inline constexpr engine::Color DimmedOrange = ColorPalette::Chocolate;
inline constexpr engine::Color BrightRed = Bytes(255, 180, 200);
inline constexpr engine::Color Red{1, 0, 0, 1};
inline constexpr engine::Color DimmedRed = ColorPalette::IndianRed;
inline constexpr engine::Color DarkRed = Bytes(128, 0, 0);
inline constexpr engine::Color WhitePink = ColorPalette::Pink;
inline constexpr engine::Color BrightPink = ColorPalette::HotPink;
inline constexpr engine::Color Pink = ColorPalette::LightCoral;
inline constexpr engine::Color DimmedPink = ColorPalette::MediumPurple;
// The state colours refer to the palette directly and not to the hues above. Warning and Orange
// are equal now, but giving Orange another value here would leave Warning as it is.
inline constexpr engine::Color Warning = ColorPalette::Orange;
inline constexpr engine::Color DimmedWarning = ColorPalette::Chocolate;
inline constexpr engine::Color Error = ColorPalette::OrangeRed;
inline constexpr engine::Color DimmedError = ColorPalette::IndianRed;
inline constexpr engine::Color Active = ColorPalette::GreenYellow;
inline constexpr engine::Color DimmedActive = ColorPalette::LimeGreen;
inline constexpr engine::Color Paused = ColorPalette::LightSteelBlue;
inline constexpr engine::Color DimmedPaused = ColorPalette::SteelBlue;
// Equal to Pink above, so the two cannot be told apart on screen.
inline constexpr engine::Color Deleted = ColorPalette::LightCoral;
inline constexpr engine::Color DimmedDeleted = ColorPalette::RosyBrown;
inline constexpr engine::Color Archived = ColorPalette::LightSlateGray;
inline constexpr engine::Color DimmedArchived = ColorPalette::SlateGray;
inline constexpr engine::Color Processing = ColorPalette::Gold;
inline constexpr engine::Color DimmedProcessing = ColorPalette::DarkGoldenrod;

} // namespace Colors
} // namespace octolane
