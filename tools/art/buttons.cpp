// The menus' buttons and icons, the chapter gate, the rate prompt, the loading
// flip-book, the small board markers and the title's overlays: one family of
// flat, exact instruments.
#include <vector>

#include "buttons_style.hpp"
#include "pictures.hpp"

std::vector<art::Recipe> buttonPictures() {
  using namespace art::buttons;
  std::vector<art::Recipe> all;
  for (auto family : {menuIcons(), chapterButtons(), gatePictures(), reviewPictures(), loadingFrames(), boardMarkers(),
                      overlayControls(), overlayPages()})
    all.insert(all.end(), family.begin(), family.end());
  return all;
}
