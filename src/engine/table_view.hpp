#pragma once
// A vertical list of rows in a scroll view. Each step makes the rows that have
// come into the window and drops those a whole window away from it, so a long
// list costs only what shows.
#include <functional>
#include <vector>

#include "scroll_view.hpp"

namespace qv {

struct TableColors {
  Color row{1, 1, 1, 1};
  Color pressed{0.85f, 0.85f, 0.85f, 1};
  Color category{0.6f, 0.6f, 0.6f, 1};
};

struct TableRowSpec {
  float height = 44;
  bool category = false;  // a heading: its own colour, and it takes no press
};

// What a touch did to a row. Release comes only when the touch ended on the
// row without scrolling the list; a touch that scrolled or slid off it is cancelled.
enum class RowTouch { Press, Release, Cancelled };

class TableView : public ScrollView {
 public:
  TableView(float windowWidth, float windowHeight, TableColors colors = {});

  // Called each time a row is made: draw its contents into `row`, whose
  // origin is the row's top-left corner and whose size is windowSize().x by rowHeight(index).
  std::function<void(Group& row, size_t index)> onRowRender;
  std::function<void(size_t index, RowTouch phase)> onRowTouch;

  void insertRow(TableRowSpec spec = {});
  void deleteAllRows();
  size_t rowCount() const { return rows_.size(); }
  float rowHeight(size_t index) const { return rows_.at(index).spec.height; }

  // Brings row `index` to the top of the window (as far as the list allows).
  void scrollToIndex(size_t index, float ms);

  void update(float dtMs) override;

 private:
  struct Row {
    TableRowSpec spec;
    float top = 0;
    Ref<Group> node;
    Ref<ShapeNode> background;
  };
  void syncRows();
  void make(size_t index);
  bool touchRow(size_t index, const TouchEvent& e);
  void setPressed(size_t index, bool pressed);

  TableColors colors_;
  std::vector<Row> rows_;
  float height_ = 0;  // of all rows
};

}  // namespace qv
