/*
 * Keeps a long list cheap by holding a spec and a position for every row but nodes only for rows
 * near the window. insertRow() only extends the bookkeeping; syncRows(), run after each scroll
 * step, calls make() for rows that come into view and removes distant ones. Row touches pass
 * through touchRow(), which sets the pressed colour and reports to onRowTouch.
 */
#include "table_view.hpp"

#include <algorithm>

#include "stage.hpp"

namespace qv {

TableView::TableView(float windowWidth, float windowHeight, TableColors colors)
    : ScrollView(windowWidth, windowHeight, Scroll::Vertical), colors_(colors) {
  setContentSize(windowWidth, 0);
}

void TableView::insertRow(TableRowSpec spec) {
  // The total so far is the new row's top: three rows of 44 start at 0, 44 and 88.
  rows_.push_back({spec, height_});
  height_ += spec.height;
  setContentSize(windowSize().x, height_);
}

void TableView::deleteAllRows() {
  content().clear();
  rows_.clear();
  height_ = 0;
  setContentSize(windowSize().x, 0);
  scrollTo(0, 0, 0);
}

void TableView::scrollToIndex(size_t index, float ms) {
  if (rows_.empty()) return;
  scrollTo(0, -rows_[std::min(index, rows_.size() - 1)].top, ms);
}

void TableView::update(float dtMs) {
  ScrollView::update(dtMs);
  if (inStage() || parent()) syncRows();
}

void TableView::syncRows() {
  float window = windowSize().y;
  // The content moves up as the list scrolls, so a content position of -300 means the window
  // starts at 300.
  float top = -contentPosition().y, bottom = top + window;
  // A listener may add or clear rows while this runs: index afresh each time.
  for (size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    float rowTop = r.top, rowBottom = r.top + r.spec.height;
    bool shows = rowBottom > top && rowTop < bottom;
    // The window-wide margin keeps rows at the edge from being made and dropped in turn. With a
    // window of 400 at 1000, a row is kept until it ends above 600 or starts below 1800.
    bool far = rowBottom < top - window || rowTop > bottom + window;
    if (shows && !r.node) {
      make(i);
    } else if (far && r.node) {
      r.node->removeSelf();
      rows_[i].node.reset();
    }
  }
}

void TableView::make(size_t index) {
  Row& r = rows_[index];
  float w = windowSize().x, h = r.spec.height;
  auto node = content().group();
  node->y = r.top;
  r.background = node->rect(w / 2, h / 2, w, h, r.spec.category ? colors_.category : colors_.row);
  // Stored before the render callback, so a nested syncRows() sees the row as made. The reference
  // r is not used after the callback, which may add rows and move the vector.
  r.node = node;
  if (!r.spec.category) node->onTouch = [this, index](const TouchEvent& e) { return touchRow(index, e); };
  if (auto render = onRowRender) render(*node, index);
}

bool TableView::touchRow(size_t index, const TouchEvent& e) {
  Group* row = rows_[index].node.get();
  auto tell = [&](RowTouch phase) {
    if (auto listener = onRowTouch) listener(index, phase);
  };
  switch (e.phase) {
    case TouchPhase::Began:
      if (moving()) return false;  // a touch on a gliding list only stops it
      if (Stage* s = stage()) s->setFocus(row, e.id);
      setPressed(index, true);
      tell(RowTouch::Press);
      return true;
    case TouchPhase::Moved:
      if (takeFocus(e)) return true;  // the row has just been told it is cancelled
      // The colour follows the finger off the row and back on; no event is sent for this.
      setPressed(index, row->hit(e.pos));
      return true;
    case TouchPhase::Ended: {
      bool inside = row->hit(e.pos);
      setPressed(index, false);
      tell(inside ? RowTouch::Release : RowTouch::Cancelled);
      return true;
    }
    case TouchPhase::Cancelled:
      setPressed(index, false);
      tell(RowTouch::Cancelled);
      return true;
  }
  return false;
}

void TableView::setPressed(size_t index, bool pressed) {
  if (auto& bg = rows_[index].background) bg->setFillColor(pressed ? colors_.pressed : colors_.row);
}

}  // namespace qv
