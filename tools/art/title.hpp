#pragma once
// The title screen's pictures, in families; titlePictures() gathers them.
#include <vector>

#include "recipe.hpp"

namespace art::title {

std::vector<Recipe> nightSkies();     // images/bg1.jpg .. bg3.jpg
std::vector<Recipe> logoSheets();     // images/sprites/logo/logo1 .. logo4, sheet and table
Recipe theWord();                     // images/splash_the.png
Recipe quorvaneWord();                // images/splash_quorvane.png
std::vector<Recipe> makerPictures();  // images/qx.png and the studio's intro frames

}  // namespace art::title
