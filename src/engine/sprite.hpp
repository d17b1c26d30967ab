#pragma once
// Frame animation: sprites cut from a packed sheet, and flip-books of files.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "node.hpp"

namespace qv {

// One frame of a packed sheet: its rectangle in the sheet and, when trimmed,
// where that rectangle lies inside the full (untrimmed) frame.
struct SheetFrame {
  float x = 0, y = 0, width = 0, height = 0;
  std::optional<float> sourceX, sourceY, sourceWidth, sourceHeight;
  float fullWidth() const { return sourceWidth.value_or(width); }
  float fullHeight() const { return sourceHeight.value_or(height); }
  float offsetX() const { return sourceX.value_or(0); }
  float offsetY() const { return sourceY.value_or(0); }
};

struct SpriteSheet {
  std::string image;  // asset path of the sheet picture
  std::vector<SheetFrame> frames;
  float contentWidth = 0, contentHeight = 0;
};

struct SpriteSequence {
  std::string name;
  int start = 1;  // first frame number, counted from 1
  int count = 1;
  float time = 0;     // ms for one pass, shared evenly among the frames
  int loopCount = 0;  // 0: forever
};

// Draws each frame in a cell of the frame's full size, so trimmed frames line up.
class Sprite : public Node {
 public:
  explicit Sprite(std::shared_ptr<const SpriteSheet> sheet);
  void addSequence(SpriteSequence seq);
  void setSequence(const std::string& sequence);  // stops at the sequence's first frame
  void play();
  void pause();
  bool playing() const { return playing_; }
  int frame() const { return frame_; }  // within the sequence, from 1
  void setFrame(int frame);
  const SpriteSheet& sheet() const { return *sheet_; }

  void update(float dtMs) override;
  void collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const override;
  void pictures(std::vector<std::string>& out) const override;

 private:
  const SheetFrame& current() const;
  void fitBox();
  std::shared_ptr<const SpriteSheet> sheet_;
  std::vector<SpriteSequence> sequences_;
  size_t seq_ = 0;
  int frame_ = 1;
  float elapsed_ = 0;
  int passes_ = 0;
  bool playing_ = false;
};

// A list of image files of one size, one entry a display frame.
class FlipBook : public Node {
 public:
  enum class Mode { Once, Forever, Backward };
  FlipBook(std::vector<std::string> frames, float w, float h);
  void play(Mode mode = Mode::Once);
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  size_t index() const { return index_; }
  size_t length() const { return frames_.size(); }
  void setIndex(size_t i);

  void update(float dtMs) override;
  void collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const override;
  void pictures(std::vector<std::string>& out) const override;

 private:
  std::vector<std::string> frames_;
  size_t index_ = 0;
  Mode mode_ = Mode::Once;
  bool playing_ = false;
  bool fresh_ = false;  // the entry shown by play() lasts its whole frame
};

}  // namespace qv
