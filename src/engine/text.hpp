#pragma once
// The seam between the engine's text objects and whoever knows glyphs.
// The engine only measures; the renderer draws the same layout.
#include <string>
#include <vector>

#include "geometry.hpp"

namespace qv {

enum class Align { Left, Center, Right };

// What a text object asks for. `width` 0 means a single line that is as wide
// as its content; otherwise lines wrap at `width` canvas points.
struct TextStyle {
  std::string font;  // a family name: "JetBrains Mono" or "Print Char 21" (the retro face)
  float size = 12;   // canvas points
  float width = 0;
  Align align = Align::Left;
  float lineSpacing = 0;  // extra points between lines
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextMetrics {
  float width = 0, height = 0;  // canvas points
  int lines = 0;
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // Lays out `text` (UTF-8, "\n" breaks a line) and reports its box in canvas points.
  virtual TextMetrics measure(const std::string& text, const TextStyle& style) = 0;
};

}  // namespace qv
