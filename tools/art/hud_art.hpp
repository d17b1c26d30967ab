#pragma once
// The names the HUD's picture families draw with: the recipe, the kit, the
// menus' pen and the HUD's own look. A family's file says
// `using namespace art::hud_art;` and draws.
#include "buttons_style.hpp"
#include "hud_style.hpp"
#include "recipe.hpp"

namespace art::hud_art {

using art::picture;
using art::Recipe;
using art::buttons::circle;
using art::buttons::documentSvg;
using art::buttons::dot;
using art::buttons::filledPolygon;
using art::buttons::Ink;
using art::buttons::inked;
using art::buttons::line;
using art::buttons::onDial;
using art::buttons::polyline;
using art::svg::Element;
using art::svg::group;
using art::svg::Picture;
using art::svg::Point;
using art::svg::rect;
namespace svg = art::svg;
namespace palette = art::svg::palette;
namespace faces = art::svg::faces;
using namespace art::hud_style;

}  // namespace art::hud_art
