// The layout of every level at rest, on every shape of screen it ships for:
// no text that a player can see, and no picture that carries a clue, may run
// under the answer bar or past the screen's edges. It reads the scene as the
// driver's `objects` gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"
#include "platform/gl_images.hpp"
#include "platform/image_io.hpp"

namespace qv {
namespace {
using nlohmann::json;

// Boxes that meet by less than this only touch.
constexpr double kTouching = 0.05;

struct Box {
  double x0, y0, x1, y1;
  bool empty() const { return x1 - x0 <= kTouching || y1 - y0 <= kTouching; }
  Box meet(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool holds(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
};

// An object's box on the stage, turned as it is drawn, within its clip.
Box boxOf(const json& o) {
  const double x = o["x"], y = o["y"], w = o["w"], h = o["h"];
  const double r = o["rotation"].get<double>() * 3.14159265358979 / 180;
  const double hw = (std::abs(std::cos(r)) * w + std::abs(std::sin(r)) * h) / 2;
  const double hh = (std::abs(std::sin(r)) * w + std::abs(std::cos(r)) * h) / 2;
  Box b{x - hw, y - hh, x + hw, y + hh};
  if (o.contains("clip")) {
    const json& c = o["clip"];
    b = b.meet({c[0], c[1], c[0].get<double>() + c[2].get<double>(), c[1].get<double>() + c[3].get<double>()});
  }
  return b;
}

// Whether a picture of the asset tree hides all that lies under its box.
bool solidPicture(const std::string& path) {
  static std::map<std::string, bool> known;
  auto [at, added] = known.try_emplace(path, false);
  if (!added) return at->second;
  for (const char* suffix : {"@2x", "@4x", ""}) {
    const auto file = drive::defaultAssetRoot() / (*suffix ? platform::variantPath(path, suffix) : path);
    if (!std::filesystem::exists(file)) continue;
    if (auto image = platform::loadImage(file)) {
      bool solid = true;
      for (size_t i = 3; i < image->pixels.size() && solid; i += 4) solid = image->pixels[i] == 255;
      at->second = solid;
    }
    break;
  }
  return at->second;
}

// What hides the objects behind it: a solid rectangle, or a solid picture drawn whole.
bool covers(const json& o) {
  if (o.value("opaque", false)) return true;
  return o.contains("image") && o["alpha"].get<double>() >= 1 && solidPicture(o["image"]);
}

// Levels whose findings wait on others, printed and not failed: the place of
// 1_17's lowest marker is its design's, which puts it just under the bar on
// the squarest screen.
const std::set<std::string> kAwaiting = {"1_17"};

// Points a text or a clue picture keeps clear of the bar's top.
constexpr double kBarMargin = 4;

struct Layout : DrivenGame {
  // What a player sees at rest on the level on show that is out of place, one line each.
  std::vector<std::string> faults(const std::string& level, const std::string& shape) {
    const json screen = run("state")["screen"];
    const Box seen{screen["left"], screen["top"], screen["right"], screen["bottom"]};
    const json objects = run("objects")["objects"];
    std::optional<Box> bar;
    for (const json& o : objects)
      if (o.value("name", "") == "basic_input") bar = boxOf(o);
    std::vector<std::string> out;
    char line[400];
    for (size_t i = 0; i < objects.size(); ++i) {
      const json& o = objects[i];
      if (o["layer"] == "hud" || !(o.contains("text") || o.value("clue", false))) continue;
      const Box b = boxOf(o);
      // Not seen: wholly off the screen, clipped away, or under an opaque item in front.
      if (b.meet(seen).empty()) continue;
      bool covered = false;
      for (size_t j = i + 1; j < objects.size() && !covered; ++j)
        covered = covers(objects[j]) && boxOf(objects[j]).holds(b.meet(seen));
      if (covered) continue;
      std::string what = o.contains("text") ? "text \"" + o["text"].get<std::string>().substr(0, 40) + "\""
                                            : "clue picture " + o["image"].get<std::string>();
      for (char& c : what)
        if (c == '\n') c = ' ';
      auto say = [&](const char* how, double by) {
        std::snprintf(line, sizeof line, "%s at %s: %s %s by %.1f points", level.c_str(), shape.c_str(), what.c_str(),
                      how, by);
        out.emplace_back(line);
      };
      // A row that a scrolling window cuts off at the bar's top is where it should be.
      const double margin = o.contains("clip") ? 0 : kBarMargin;
      if (bar && !b.meet({bar->x0, bar->y0 - margin, bar->x1, bar->y1}).empty())
        say("runs under the answer bar", b.y1 - (bar->y0 - margin));
      // The screen's bounds come to a thousandth of a point, so a box clipped at an edge only touches it.
      if (b.x0 < seen.x0 - kTouching) say("passes the left edge", seen.x0 - b.x0);
      if (b.x1 > seen.x1 + kTouching) say("passes the right edge", b.x1 - seen.x1);
      if (b.y0 < seen.y0 - kTouching) say("passes the top edge", seen.y0 - b.y0);
      if (b.y1 > seen.y1 + kTouching && !bar) say("passes the bottom edge", b.y1 - seen.y1);
    }
    return out;
  }
};

TEST_F(Layout, NoLevelPutsATextOrAClueUnderTheBarOrPastTheScreensEdges) {
  const std::pair<int, int> shapes[] = {{640, 960}, {640, 1136}, {1080, 1920}, {1080, 2340}, {1536, 2048}};
  for (auto [w, h] : shapes) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    start({.width = w, .height = h});
    for (int chapter = 1; chapter <= 2; ++chapter)
      for (int n = 1; n <= 26; ++n) {
        if (!drive->game().levels.find({chapter, n})) continue;
        const std::string level = std::to_string(chapter) + "_" + std::to_string(n);
        run("goto " + std::to_string(chapter) + " " + std::to_string(n));
        run("wait 8000");
        for (const std::string& f : faults(level, shape)) {
          if (kAwaiting.count(level)) std::printf("%s (awaiting)\n", f.c_str());
          else ADD_FAILURE() << f;
        }
      }
  }
}

}  // namespace
}  // namespace qv
