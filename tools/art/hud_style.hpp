#pragma once
// The look shared by the HUD's pictures (the bar, the keys, the drawer's tabs
// and the tools panel): one unit, one stroke weight, and the walnut tray and
// enamel caps the keys and tabs are made of.
#include "svg.hpp"

namespace art::hud_style {

inline constexpr double kUnit = 42;    // the bar's height: keys, tabs and icons are this square
inline constexpr double kGlyph = 1.5;  // every HUD stroke
inline constexpr double kMid = kUnit / 2;
// The dark of a marked tab, so that it reads as opened and set apart from the
// steel of the tabs at rest.
inline constexpr svg::Rgb kPanelDark = {10, 12, 14};

// A gradient from `top` to `bottom`, down the shape it fills.
svg::LinearGradient gradient(svg::Rgb top, svg::Rgb bottom);
// A flat rectangle of colour.
svg::Element band(double x, double y, double w, double h, svg::Rgb colour, double opacity);

// The keyboard's and the tab column's one material: each key or tab is a cell
// of a walnut tray with a cap set in it, so that cells side by side read as
// one solid strip. A raised cap is the menus' night-blue enamel on a dark lip,
// lit along its top by the lamp at the upper left; a sunk one is the panel's
// dark pressed below the tray, for the submit key and a marked tab.
enum class Cap { Raised, Sunk };
void capInTray(svg::Picture& p, double w, double h, Cap cap, int seed);

}  // namespace art::hud_style
