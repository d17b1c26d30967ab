/*
 * Runs the listed functions in order, moves the recipes they return into one vector, and throws
 * when two outputs share a path, so that recipes built at the same time do not write one named
 * file between them.
 */
#include <set>
#include <stdexcept>

#include "pictures.hpp"
#include "recipe.hpp"

namespace art {

// A family takes part only when its function stands in this list, and its place there sets its
// place in the result.
std::vector<Recipe> allRecipes() {
  std::vector<Recipe> all;
  for (auto family : {
           titlePictures,
           buttonPictures,
           codeScreenPictures,
           hudPictures,
           drawerPictures,
           toolsPanelPictures,
           screenshotPanelPictures,
           aboutPanelPictures,
           frameBackdropPictures,
           promotionPictures,
           chapterEndPictures,
           // chapter 1
           levelPicturesTutorial,
           levelPicturesDesk,
           levelPicturesStation,
           levelPicturesZoom,
           levelPicturesRing,
           levelPicturesSequence,
           levelPicturesGrille,
           levelPicturesMarkers,
           levelPicturesPages,
           // chapter 2
           levelPicturesOpening,
           levelPicturesInstruments,
           levelPicturesLoop,
           levelPicturesEarth,
           levelPicturesScan,
           levelPicturesStrips,
       })
    for (Recipe& recipe : family()) all.push_back(std::move(recipe));
  // Two recipes for one file would leave it to whichever ran last.
  std::set<std::string> made;
  // The second member of insert's result is false for a path already present, which also catches
  // one recipe that lists an output twice.
  for (const Recipe& recipe : all)
    for (const std::string& output : recipe.outputs)
      if (!made.insert(output).second) throw std::logic_error("two recipes make " + output);
  return all;
}

}  // namespace art
