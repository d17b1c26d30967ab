#pragma once
// Small builders the frame's screens share.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/button.hpp"
#include "engine/node.hpp"

namespace qv::app {

struct ButtonSpec {
  std::string image, pressed;
  float width = 70, height = 70;
  float pressedWidth = 0, pressedHeight = 0;  // 0: the normal size
  float x = 0, y = 0;
  std::function<void()> onRelease;
};

Ref<PushButton> pushButton(Group& into, const ButtonSpec& spec);

// A back button of the menus: white, red while pressed, 70 x 70.
Ref<PushButton> backButton(Group& into, float x, float y, std::function<void()> onRelease);

// The entries of a flip-book: "<folder>/0.png" to "<folder>/<count - 1>.png",
// each `repeat` times in a row, so that each picture stays that many display frames.
std::vector<std::string> flipBookFrames(std::string_view folder, int count, int repeat);

}  // namespace qv::app
