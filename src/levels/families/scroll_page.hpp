#pragma once
// A long page of rows of single characters in a vertical scroll view, laid
// over the level's backdrop; the player scrolls through it for red letters.
// A row is fifteen entries joined by blanks. It can flicker with random
// entries and settle, either plain or with one letter of its own in red.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scroll_view.hpp"
#include "levels/level.hpp"

namespace qv::levels {

struct PageFrame {
  std::string stillHeader, blinkingHeader;  // drawn at the same place, the blinking one on top
  std::string status;                       // at the right, with a blinking bar before it
  float bottomHeaderY = 1745, spacerY = 1769;
};

// A row that settles with a letter of its own: `before` entries, the letter,
// and the rest, in three pieces laid end to end so that the letter keeps to
// the row's columns.
struct HiddenLetter {
  int before = 0;
  std::string letter;
};

class ScrollPage {
 public:
  static constexpr int kRows = 120, kEntries = 15;

  // Makes the view as a child of `puzzle`: the whole screen above the answer bar.
  ScrollPage(core::Game& game, Group& puzzle);

  ScrollView& view() { return *view_; }
  // Raises the page, and the veil over its window's foot, above what else the level put up.
  void toFront();
  Ref<ScrollView> viewRef() const { return view_; }

  // Every object on the page goes, and the rows with them.
  void clear();
  // Rows 1 to 120, all showing `text`.
  void fillRows(const std::string& text);
  // The header, the status line and the spacer that carries the page down.
  void addFrame(const PageFrame& frame);
  // Puts an object on the page, to go with the next clear().
  template <class T>
  Ref<T> keep(Ref<T> node) {
    objects_.push_back(node);
    return node;
  }

  // Row i's text now, or null once it has been replaced or the page cleared.
  Ref<TextNode> row(int i) const;
  static constexpr float kRowPitch = 14;
  float rowY(int i) const { return kRowPitch * float(i - 1) + 50; }
  float rowWidth() const { return rowWidth_; }
  float centreX() const { return centreX_; }

  // Fifteen entries drawn from the row alphabet, upper-cased, joined by blanks.
  std::string randomRow() const;
  // `count` entries, each from `entry`, joined by blanks.
  static std::string joined(int count, const std::function<std::string()>& entry);
  std::string randomEntry() const;

  void randomiseRow(int i);
  // Whether row i is in the window or within two rows of it: a flicker need
  // not redraw the rows that nobody can see.
  bool nearWindow(int i) const;
  // Replaces row i by its settled text: a plain row of `entry`, or with its hidden letter.
  void replaceRow(int i, const std::function<std::string()>& entry, const HiddenLetter* hidden = nullptr);

  TextStyle rowStyle() const;
  Color rowColor() const;

 private:
  Ref<TextNode> text(const std::string& s, float x, float y, Color color, float anchorX = 0.5f);
  float measure(const std::string& s) const;

  core::Game& game_;
  Ref<ScrollView> view_;
  Ref<ShapeNode> foot_;  // the rows fade into the backdrop over the window's last points
  std::vector<Ref<Node>> objects_;
  std::map<int, Ref<TextNode>> rows_;
  float centreX_ = 160, rowWidth_ = 0;
};

// The settled letters of a page by row: the k-th row of `rows` takes the
// k-th character of `letters`, whatever order the rows settle in.
std::map<int, std::string> lettersByRow(const std::vector<int>& rows, const std::string& letters);

}  // namespace qv::levels
