#include "pictures.hpp"
#include "recipe.hpp"

namespace art {

std::vector<Recipe> allRecipes() {
  std::vector<Recipe> all;
  for (auto family : {titlePictures, buttonPictures, codeScreenPictures, hudPictures, drawerPictures, toolsPanelPictures,
                      screenshotPanelPictures, aboutPanelPictures, levelPicturesDesk, levelPicturesStation,
                      promotionPictures, levelPicturesZoom, levelPicturesRing, levelPicturesSequence,
                      levelPicturesGrille, levelPicturesMarkers, chapterEndPictures})
    for (Recipe& recipe : family()) all.push_back(std::move(recipe));
  return all;
}

}  // namespace art
