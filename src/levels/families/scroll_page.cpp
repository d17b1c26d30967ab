/*
 * Builds a scrolling page of text rows inside a puzzle group, with a frame of headers and status
 * lines, and lets single rows flicker and settle. Nodes put on the page are remembered in one
 * list, which clear() empties, while a map by row number holds just the rows that can still
 * change. Replacing a row takes it out of that map, so later flickers pass it by. Text is placed
 * in the coordinates of the view's content, using a row width measured once in the constructor.
 */
#include "scroll_page.hpp"

#include <cctype>

#include "hud/shell.hpp"
#include "scramble_reveal.hpp"

namespace qv::levels {
namespace {

// The entries of a random row: the letters in keyboard order, a question
// mark, and dots eight times over, so that the page reads as thin noise.
const std::vector<std::string> kRowAlphabet = {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "a", "s",
                                               "d", "f", "g", "h", "j", "k", "l", "z", "x", "c", "v", "b",
                                               "n", "m", "?", ".", ".", ".", ".", ".", ".", ".", "."};
constexpr Color kRowColor = Color::rgb(41, 255, 242);
constexpr Color kStatusColor = Color::rgb(75, 250, 202);
constexpr Color kLetterColor = Color::rgb(255, 86, 21);
constexpr float kHeaderWidth = 176.47058823529412f, kHeaderHeight = 21.764705882352942f;
constexpr float kFontSize = 11;
// Over the window's last points the rows fade into the backdrop's teal.
constexpr float kFootHeight = 22;
constexpr Color kFootClear = Color::rgb(22, 86, 110, 0), kFootShade = Color::rgb(22, 86, 110, 0.88f);

std::string upper(std::string s) {
  // toupper is undefined for negative values other than EOF, so a byte above 127 must be made
  // unsigned first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Pairing stops at the shorter of the two lists, and a row number given twice keeps its last
// letter. Rows {40, 7} with letters "AB" give 7 the B and 40 the A.
std::map<int, std::string> lettersByRow(const std::vector<int>& rows, const std::string& letters) {
  std::map<int, std::string> out;
  const auto chars = characters(letters);
  for (size_t k = 0; k < rows.size() && k < chars.size(); ++k) out[rows[k]] = chars[k];
  return out;
}

ScrollPage::ScrollPage(core::Game& game, Group& puzzle) : game_(game) {
  const auto& g = game.geometry;
  hud::Shell* shell = hud::shellOf(game);
  // Without a shell or its input bar the height is 0: the view then takes the full screen and
  // foot_ stays null.
  const float bar = shell && shell->basic_input ? shell->basic_input->height : 0;
  view_ = puzzle.add<ScrollView>(g.width, g.height - bar, Scroll::Vertical);
  view_->name = "scrollPage";
  const bool iPad = game.engine.services().device().model == "iPad";
  view_->x = g.left + (iPad ? 20.f : 0.f);
  view_->y = g.top;
  if (bar > 0) {
    // The veil is a child of the puzzle, not of the scrolled content, so it stays put while the
    // rows move beneath it.
    foot_ = puzzle.rect(g.middleX, g.top + view_->windowSize().y - kFootHeight / 2, g.width, kFootHeight, Color{});
    foot_->fill = GradientFill{kFootClear, kFootShade};
    foot_->name = "pageFoot";
  }
  // The page's own middle: the screen's middle, wherever the visible area starts.
  centreX_ = g.width / 2;
  // A sample row of fifteen entries fixes the left and right edges that the frame and the split
  // rows share; without a text engine the width is 0.
  rowWidth_ = measure(joined(kEntries, [] { return std::string("c"); }));
}

void ScrollPage::toFront() {
  // The order matters: raised after the veil, the view would cover it.
  view_->toFront();
  if (foot_) foot_->toFront();
}

TextStyle ScrollPage::rowStyle() const { return TextStyle{game_.fonts.BPdots, kFontSize}; }
Color ScrollPage::rowColor() const { return kRowColor; }

float ScrollPage::measure(const std::string& s) const {
  TextEngine* engine = game_.engine.text();
  return engine ? engine->measure(s, rowStyle()).width : 0;
}

// An anchorX of 0 puts the text's left end at x, 0.5 its middle and 1 its right end.
Ref<TextNode> ScrollPage::text(const std::string& s, float x, float y, Color color, float anchorX) {
  auto t = view_->content().text(s, x, y, rowStyle(), color);
  t->anchorX = anchorX;
  t->x = x;
  objects_.push_back(t);
  return t;
}

void ScrollPage::clear() {
  // Rows are in this list too, since text() adds what it makes; the veil is not, so it outlasts a
  // clear.
  for (auto& o : objects_)
    if (o) o->removeSelf();
  objects_.clear();
  rows_.clear();
}

void ScrollPage::fillRows(const std::string& s) {
  // Overwriting a map entry does not take the old text off the page, so a refill needs clear()
  // first.
  for (int i = 1; i <= kRows; ++i) rows_[i] = text(s, centreX_, rowY(i), kRowColor);
}

void ScrollPage::addFrame(const PageFrame& frame) {
  const float left = centreX_ - rowWidth_ / 2, right = centreX_ + rowWidth_ / 2;
  for (float y : {kHeaderHeight, frame.bottomHeaderY}) {
    auto still = keep(Ref<ImageNode>(
        view_->content().image(frame.stillHeader, kHeaderWidth, kHeaderHeight, left + kHeaderWidth / 2, y)));
    auto blinking = keep(Ref<ImageNode>(
        view_->content().image(frame.blinkingHeader, kHeaderWidth, kHeaderHeight, left + kHeaderWidth / 2, y)));
    blinking->blink(10000, 0.8f);
  }
  for (float y : {20.f, 1745.f}) {
    auto status = text(frame.status, right, y, kStatusColor, 1);
    status->blink(2000);
  }
  text(" ", centreX_, frame.spacerY, kRowColor);
}

Ref<TextNode> ScrollPage::row(int i) const {
  // A lookup with [] would insert an empty entry for a missing row.
  auto found = rows_.find(i);
  return found == rows_.end() ? Ref<TextNode>() : found->second;
}

std::string ScrollPage::randomEntry() const {
  return upper(kRowAlphabet[static_cast<size_t>(game_.engine.randomInt(0, int(kRowAlphabet.size()) - 1))]);
}

std::string ScrollPage::joined(int count, const std::function<std::string()>& entry) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? " " : "") + entry();
  return out;
}

std::string ScrollPage::randomRow() const {
  return joined(kEntries, [this] { return randomEntry(); });
}

// Scrolling down makes the content's y negative, hence the sign. With a 400-point window scrolled
// by 700, rows between 672 and 1128 count, which are rows 46 to 77.
bool ScrollPage::nearWindow(int i) const {
  const float top = -view_->contentPosition().y, window = view_->windowSize().y;
  const float margin = 2 * kRowPitch;
  return rowY(i) > top - margin && rowY(i) < top + window + margin;
}

void ScrollPage::randomiseRow(int i) {
  if (auto r = row(i)) r->setText(randomRow());
}

// The new pieces go on the page but not into rows_, so a row settles once: a second call finds no
// row and returns. Entries are used as `entry` gives them; only the hidden letter is upper-cased
// here.
void ScrollPage::replaceRow(int i, const std::function<std::string()>& entry, const HiddenLetter* hidden) {
  auto r = row(i);
  if (!r) return;
  r->removeSelf();
  rows_.erase(i);
  const float y = rowY(i);
  if (!hidden) {
    text(joined(kEntries, entry), centreX_, y, kRowColor);
    return;
  }
  const float left = centreX_ - rowWidth_ / 2;
  const std::string before = joined(hidden->before, entry);
  std::string rest;
  // Each entry brings its own leading blank. With `before` at 4, k runs from 5 to 14: four
  // entries, the letter and ten more make fifteen.
  for (int k = hidden->before + 1; k < kEntries; ++k) rest += " " + entry();
  const float letterX = left + measure(before);
  const std::string letter = " " + upper(hidden->letter);
  // The letter is measured with its leading blank, so the last piece starts right where it ends.
  const float restX = letterX + measure(letter);
  text(before, left, y, kRowColor, 0);
  text(letter, letterX, y, kLetterColor, 0)->name = "hiddenLetter";
  text(rest, restX, y, kRowColor, 0);
}

}  // namespace qv::levels
