#pragma once
// The keyboard's two layouts and its targets, as plain values.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qv::hud {

inline constexpr int kKeyRows = 4, kKeyColumns = 10;

// Row by row, ten characters each. Digits live only in the upper layout and
// row 1's symbols only in the lower one; no key types "/", "=" or "+".
inline constexpr std::array<std::string_view, kKeyRows> kLowerRows = {"!@#$%&*_-.", "qwertyuiop",
                                                                      "asdfghjkl:", "zxcvbnm<>?"};
inline constexpr std::array<std::string_view, kKeyRows> kUpperRows = {"1234567890", "QWERTYUIOP",
                                                                      "ASDFGHJKL:", "ZXCVBNM<>?"};

// The bottom row's widths, in key widths (a tenth of the screen); the space bar takes the rest.
inline constexpr float kShiftKeys = 1.29f, kSubmitKeys = 2.5f, kBackspaceKeys = 1.29f;
inline constexpr float kSpaceKeys = kKeyColumns - kShiftKeys - kSubmitKeys - kBackspaceKeys;

// What the keyboard edits.
enum class Target {
  Bar,    // the answer bar
  Input,  // the decoder tool's input line
  Shift,  // the caesar tool's key box
  Final,  // one of the finale's answer fields
};

constexpr std::size_t maxLength(Target t) {
  switch (t) {
    case Target::Bar:
      return 20;
    case Target::Input:
      return 35;
    case Target::Shift:
      return 2;
    case Target::Final:
      return 8;
  }
  return 0;
}

// Where a character sits: its layout (upper or not), row and column.
struct KeyPlace {
  bool upper = false;
  int row = 0, column = 0;
};

// The key that types `c`, looking first in the layout on show.
std::optional<KeyPlace> findKey(char c, bool upperShowing);

}  // namespace qv::hud
