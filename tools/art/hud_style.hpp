#pragma once
// The look shared by the HUD's pictures (the bar, the keys, the drawer's tabs
// and the tools panel): one unit, one stroke weight, and the steel their
// plates are made of.
#include "svg.hpp"

namespace art::hud_style {

inline constexpr double kUnit = 42;    // the bar's height: keys, tabs and icons are this square
inline constexpr double kGlyph = 1.5;  // every HUD stroke
inline constexpr double kMid = kUnit / 2;
// The level list's rows are black at 0.85 over the level: a marked tab or a
// chosen icon is that dark, so it reads as part of the panel it opens.
inline constexpr svg::Rgb kPanelDark = {10, 12, 14};

// A gradient from `top` to `bottom`, down the shape it fills.
svg::LinearGradient gradient(svg::Rgb top, svg::Rgb bottom);
// A flat rectangle of colour.
svg::Element band(double x, double y, double w, double h, svg::Rgb colour, double opacity);

}  // namespace art::hud_style
