// Chapter 2's table of scenes, in the chapter's order. A level goes on to the
// scene of the level after it unless its definition says otherwise.
#include "chapter2.hpp"

namespace qv::levels {

void defineChapter2(const std::shared_ptr<Kit>& kit) {
  defineOpeningHost(kit);
  defineZoomables2(kit);
  defineLetterHost(kit);
  defineArrowLoop(kit);
  defineTileLevels(kit);
  defineEarthLevels(kit);
  defineScanLevels(kit);
  defineStripHost(kit);
  defineChapterEnd2(kit);
}

}  // namespace qv::levels
