/*
 * Builds the menus' buttons and lists flip-book pictures; backButton goes through pushButton,
 * which does the sizing and placing.
 */
#include "widgets.hpp"

namespace qv::app {

Ref<PushButton> pushButton(Group& into, const ButtonSpec& spec) {
  // Each side falls back separately: a 50 x 50 button with pressedWidth 46 and pressedHeight 0 is
  // 46 x 50 while pressed.
  float pw = spec.pressedWidth > 0 ? spec.pressedWidth : spec.width;
  float ph = spec.pressedHeight > 0 ? spec.pressedHeight : spec.height;
  auto b = into.add<PushButton>(ButtonImage{spec.image, spec.width, spec.height}, ButtonImage{spec.pressed, pw, ph});
  b->x = spec.x;
  b->y = spec.y;
  b->onRelease = spec.onRelease;
  return b;
}

Ref<PushButton> backButton(Group& into, float x, float y, std::function<void()> onRelease) {
  auto b = pushButton(into, {.image = "images/back_white.png",
                             .pressed = "images/back_red.png",
                             .x = x,
                             .y = y,
                             .onRelease = std::move(onRelease)});
  b->name = "back";
  return b;
}

std::vector<std::string> flipBookFrames(std::string_view folder, int count, int repeat) {
  std::vector<std::string> frames;
  // Count 2 and repeat 3 give pictures 0, 0, 0, 1, 1, 1; zero for either gives an empty list.
  for (int n = 0; n < count; ++n)
    for (int r = 0; r < repeat; ++r) frames.push_back(std::string(folder) + "/" + std::to_string(n) + ".png");
  return frames;
}

}  // namespace qv::app
