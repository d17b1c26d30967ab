#pragma once
// Line breaking, apart from any face: characters come with their advances.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.hpp"

namespace qv::platform::fonts {

// UTF-8 to code points; a damaged sequence becomes U+FFFD, so that it shows.
std::u32string decodeUtf8(std::string_view text);

struct Line {
  size_t begin = 0, end = 0;  // the characters [begin, end) of the text
  float width = 0;            // the sum of their advances
  float indent = 0;           // points the line starts in from the paragraph's left
};

// Breaks at every "\n" and, when `width` > 0, at spaces so that no line is
// wider than `width`; the spaces at such a break are dropped. A word wider
// than `width` is broken between characters. A paragraph that starts with
// spaces (an entry of an indented list) goes on two spaces in from its first
// word when it wraps, unless those spaces take half the width or more.
// `advances` has one entry a character.
std::vector<Line> breakLines(std::u32string_view text, std::span<const float> advances, float width);

// How far a line of `lineWidth` starts from the left of a box `boxWidth` wide.
float alignOffset(Align align, float boxWidth, float lineWidth);

}  // namespace qv::platform::fonts
