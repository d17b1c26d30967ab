#pragma once
// The drawer's screenshot panel. While it is open the level is tinted red and
// a tap on it saves a picture of the level, without the HUD, as a JPEG in the
// documents folder. The gallery shows the newest of these; a tap on one opens
// it full size, to delete it or to swap it with the live level and compare.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell.hpp"

namespace qv::hud {

// The gallery shows this many of the newest shots.
inline constexpr size_t kGallerySize = 16;

// A screenshot file (`screenshotFile`): "ss<seconds>-<width>-<height>-.jpg",
// the screen's size in points. A later shot of the same second and size gets
// "_01" to "_99" after the seconds, which sorts it above the earlier ones.
// The name no file `taken` has yet, or nothing when the second is full.
std::optional<std::string> screenshotFile(double seconds, float width, float height,
                                          const std::function<bool(const std::string&)>& taken);

// The size in points a name of that form carries; nothing for any other name.
struct ShotSize {
  float width = 0, height = 0;
};
std::optional<ShotSize> screenshotSize(std::string_view name);

// The screenshot names among `names`, newest first.
std::vector<std::string> newestFirst(const std::vector<std::string>& names);

// Registers the panel under Tab::Screenshot.
void registerScreenshotPanel(Shell& shell);

}  // namespace qv::hud
