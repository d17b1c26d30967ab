#pragma once
// The lists of pictures, one for each family of the game's art, gathered by
// art::allRecipes().
#include <vector>

#include "recipe.hpp"

std::vector<art::Recipe> titlePictures();   // the night, the logo and the maker's mark
std::vector<art::Recipe> buttonPictures();  // the menus' buttons and icons
std::vector<art::Recipe> codeScreenPictures();  // the code screen's glass, raster and sweep
