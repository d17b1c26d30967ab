// 1_24: the operator's sky board, strewn with the markers she pinned to it.
// Read by typing: the answer check moves it on.
#include "chapter1.hpp"
#include "levels/families/marker_field.hpp"

namespace qv::levels {
namespace {

using enum MarkerKind;

// Nine stars, two drifting lights, four bearings and two huts. The asset
// builder chalks a letter beside each, at these very places.
const MarkerField kSkyBoard{.rows = {
                                {Dot, 135, 106},
                                {Dot, 123, -113},
                                {Dot, 4, -188},
                                {Dot, -27, -15},
                                {Dot, -143, 17},
                                {Dot, -63, -96},
                                {Dot, -119, -196},
                                {Dot, -15, 79},
                                {Dot, -82.5f, 97.5f},
                                {Ring, 139, -119, 90},
                                {Ring, -104, 199, 0},
                                {Arrow, 41, -109, 0},
                                {Arrow, -63, -116, -90},
                                {Arrow, -97.65f, -41, -90},
                                {Arrow, 70, 34, 90},
                                {Triangle, 106.1f, -89},
                                {Triangle, 1.8f, 186},
                            }};

}  // namespace

std::vector<LevelDef> markerLevels() {
  LevelDef d;
  d.section = 1;
  d.sub = 24;
  d.music = {.loop = "uranus"};
  d.build = [](Level& l) {
    l.background("images/1_24/bg.png");
    markerField(l, kSkyBoard);
  };
  return {d};
}

}  // namespace qv::levels
