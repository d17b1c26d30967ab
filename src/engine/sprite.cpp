/*
 * Animates and draws pictures in two ways: frames cut from one sheet, and lists of whole image
 * files. For a sheet, the chosen sequence and a frame number counted from 1 select a rectangle,
 * and fitBox() copies its full size to the node whenever the frame may have changed. update()
 * advances the state by elapsed time for sheets and by one entry a call for file lists. collect()
 * only reads that state and emits one draw item.
 */
#include "sprite.hpp"

#include <algorithm>

namespace qv {

Sprite::Sprite(std::shared_ptr<const SpriteSheet> sheet) : sheet_(std::move(sheet)) {
  // Until a sequence is added, setFrame() addresses the whole sheet through this one; its time of
  // 0 keeps update() from advancing it.
  if (sheet_ && !sheet_->frames.empty())
    sequences_.push_back({"default", 1, static_cast<int>(sheet_->frames.size()), 0, 1});
  fitBox();
}

void Sprite::addSequence(SpriteSequence seq) {
  // The first sequence added replaces the built-in one and is selected at once; later ones wait
  // for setSequence().
  if (sequences_.size() == 1 && sequences_[0].name == "default") sequences_.clear();
  sequences_.push_back(std::move(seq));
  if (sequences_.size() == 1) setSequence(sequences_[0].name);
}

void Sprite::setSequence(const std::string& sequence) {
  // An unknown name leaves the selection as it is, yet the current sequence is still stopped and
  // rewound.
  for (size_t i = 0; i < sequences_.size(); ++i)
    if (sequences_[i].name == sequence) seq_ = i;
  frame_ = 1;
  elapsed_ = 0;
  passes_ = 0;
  playing_ = false;
  fitBox();
}

void Sprite::play() {
  if (!playing_ && !sequences_.empty()) {
    const auto& s = sequences_[seq_];
    // A sequence that has used up its passes starts over, while a paused one resumes where it
    // stood.
    if (s.loopCount > 0 && passes_ >= s.loopCount) {
      frame_ = 1;
      passes_ = 0;
      elapsed_ = 0;
    }
  }
  playing_ = true;
}

void Sprite::pause() { playing_ = false; }

void Sprite::setFrame(int f) {
  if (sequences_.empty()) return;
  frame_ = std::clamp(f, 1, sequences_[seq_].count);
  elapsed_ = 0;
  fitBox();
}

const SheetFrame& Sprite::current() const {
  static const SheetFrame none;
  if (!sheet_ || sequences_.empty()) return none;
  // Both numbers count from 1, hence the two subtractions: start 5 with frame 3 reads index 6.
  size_t n = static_cast<size_t>(sequences_[seq_].start - 1 + frame_ - 1);
  return n < sheet_->frames.size() ? sheet_->frames[n] : none;
}

void Sprite::fitBox() {
  const SheetFrame& f = current();
  width = f.fullWidth();
  height = f.fullHeight();
}

void Sprite::update(float dtMs) {
  Node::update(dtMs);
  if (!playing_ || sequences_.empty()) return;
  const auto& s = sequences_[seq_];
  float perFrame = s.count > 0 ? s.time / s.count : 0;
  if (perFrame <= 0) return;
  elapsed_ += dtMs;
  // Catches up after a long step: at 100 ms a frame, a 250 ms step advances two frames and carries
  // 50 ms over.
  while (elapsed_ >= perFrame && playing_) {
    elapsed_ -= perFrame;
    if (frame_ < s.count) {
      ++frame_;
      continue;
    }
    ++passes_;
    if (s.loopCount > 0 && passes_ >= s.loopCount) {
      playing_ = false;
      break;
    }  // rests on its last frame
    frame_ = 1;
  }
  fitBox();
}

void Sprite::pictures(std::vector<std::string>& out) const { out.push_back(sheet_->image); }

void Sprite::collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const {
  if (!visible || alpha <= 0 || touchOnly || !sheet_) return;
  const SheetFrame& f = current();
  DrawItem d;
  d.shape = Shape::Image;
  // The anchor works on the full, untrimmed box, and the trimmed rectangle is then moved to its
  // place inside it. This keeps frames with different trimming from jittering.
  d.transform = parentToStage * localTransform() * Affine::translate(-anchorX * width, -anchorY * height) *
                Affine::translate(f.offsetX(), f.offsetY());
  d.w = f.width;
  d.h = f.height;
  d.fill = ImageFill{sheet_->image};
  d.region = {f.x, f.y, f.width, f.height};
  d.imageSize = {sheet_->contentWidth, sheet_->contentHeight};
  d.alpha = parentAlpha * alpha;
  d.blend = blend;
  d.filter = filter;
  out.push_back(std::move(d));
}

FlipBook::FlipBook(std::vector<std::string> frames, float w, float h) : frames_(std::move(frames)) {
  width = w;
  height = h;
}

void FlipBook::play(Mode mode) {
  mode_ = mode;
  playing_ = !frames_.empty();
  index_ = (mode == Mode::Backward && !frames_.empty()) ? frames_.size() - 1 : 0;
  fresh_ = true;
}

void FlipBook::setIndex(size_t i) {
  if (!frames_.empty()) index_ = std::min(i, frames_.size() - 1);
}

void FlipBook::update(float dtMs) {
  Node::update(dtMs);
  if (!playing_ || frames_.empty()) return;
  // The first update after play() only clears the flag, so the starting entry is not skipped
  // before it has been drawn.
  if (fresh_) {
    fresh_ = false;
    return;
  }
  switch (mode_) {
    case Mode::Once:
      if (index_ + 1 < frames_.size()) ++index_;
      else playing_ = false;
      break;
    case Mode::Forever:
      index_ = (index_ + 1) % frames_.size();
      break;
    case Mode::Backward:
      if (index_ > 0) --index_;
      else playing_ = false;
      break;
  }
}

void FlipBook::pictures(std::vector<std::string>& out) const { out.insert(out.end(), frames_.begin(), frames_.end()); }

void FlipBook::collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const {
  if (!visible || alpha <= 0 || touchOnly || frames_.empty()) return;
  DrawItem d;
  d.shape = Shape::Image;
  d.transform = parentToStage * localTransform() * Affine::translate(-anchorX * width, -anchorY * height);
  d.w = width;
  d.h = height;
  d.fill = ImageFill{frames_[index_]};
  d.alpha = parentAlpha * alpha;
  d.blend = blend;
  d.filter = filter;
  out.push_back(std::move(d));
}

}  // namespace qv
