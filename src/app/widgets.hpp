#pragma once
// Small builders the frame's screens share.
#include <functional>
#include <string>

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

}  // namespace qv::app
