/*
 * Finds a character's key by searching the layout on show first, then the other, so a result's
 * `upper` can differ from `upperShowing`.
 */
#include "keyboard_layout.hpp"

namespace qv::hud {

namespace {

std::optional<KeyPlace> findIn(const std::array<std::string_view, kKeyRows>& rows, char c, bool upper) {
  for (int r = 0; r < kKeyRows; ++r)
    if (auto col = rows[static_cast<std::size_t>(r)].find(c); col != std::string_view::npos)
      return KeyPlace{upper, r, static_cast<int>(col)};
  return std::nullopt;
}

}  // namespace

std::optional<KeyPlace> findKey(char c, bool upperShowing) {
  auto shown = findIn(upperShowing ? kUpperRows : kLowerRows, c, upperShowing);
  // With the lower layout showing, '7' misses there and yields {true, 0, 6}; ':' is in both, so it
  // stays in the shown one.
  return shown ? shown : findIn(upperShowing ? kLowerRows : kUpperRows, c, !upperShowing);
}

}  // namespace qv::hud
