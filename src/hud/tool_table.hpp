#pragma once
// The drawer's eight decoder tools, in the order of their icons from left to right,
// and the level at which each one unlocks.
#include <array>
#include <string_view>

namespace qv::hud {

// Listed in icon order, so a Tool's value is its place in toolTable.
enum class Tool { hex, ascii, base64, numbers, morse, caesar, romanNumeral, binary };

struct ToolEntry {
  Tool tool;
  std::string_view id;  // names its icons "images/<id>_off.png", "images/<id>_on.png" and its store key
  int chapter;          // the level that unlocks it ...
  int level;            // ... and announces it with the new-tool pulse
};

inline constexpr std::array<ToolEntry, 8> toolTable{{
    {Tool::hex, "hex", 4, 18},
    {Tool::ascii, "ascii", 4, 7},
    {Tool::base64, "base64", 2, 24},
    {Tool::numbers, "numbers", 2, 19},
    {Tool::morse, "morse", 1, 19},
    {Tool::caesar, "caesar", 1, 16},
    {Tool::romanNumeral, "roman_numeral", 1, 14},
    {Tool::binary, "binary", 1, 6},
}};

// Whether the player standing at (chapter, level) has reached the tool's level: a later
// chapter, or the same chapter and a level number at least the tool's.
bool reachedAt(const ToolEntry& entry, int chapter, int level);

// Whether (chapter, level) is the level that unlocks one of the tools.
bool isNewToolLevel(int chapter, int level);

}  // namespace qv::hud
