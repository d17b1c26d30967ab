#pragma once
// The zoomable picture: one picture on a wooden backdrop. One finger drags it;
// two or more scale it up (pinch) and swing it around the fingers' centre,
// while it stays upright. A faint dot marks every finger. The gesture's rule is
// `Pinch`, a plain value; `zoomablePicture` puts it on the screen.
#include <optional>
#include <string>
#include <vector>

#include "levels/level.hpp"

namespace qv::levels {

// One finger's spot, measured from a reference centre.
struct Spot {
  Vec2 at;
  float angle = 0;     // degrees from 0 to 360, clockwise (y grows downwards)
  float distance = 0;  // points
  // The same two from the measure before; unset on a new spot until its second one.
  std::optional<float> prevAngle, prevDistance;
};

// Where the picture's centre stands, and its scale.
struct Pose {
  Vec2 at;
  float scale = 1;
};

class Pinch {
 public:
  // `allowed`: the open box the picture's centre must stay strictly inside.
  explicit Pinch(Rect allowed) : allowed_(allowed) {}

  // A finger comes down on the picture: a new spot at the end of the list.
  void put(Vec2 at);
  // The spot leaves; the others are measured anew from their own centre.
  void lift(size_t spot);
  // The spot's finger moved to `at`: the picture's pose after that step. The
  // scale stays strictly between 1 and 2; a step that would take the centre
  // out of the allowed box leaves the position where it was.
  Pose move(size_t spot, Vec2 at, Pose pose);

  const std::vector<Spot>& spots() const { return spots_; }
  Vec2 prevCentre() const { return prevCentre_; }

 private:
  Vec2 centroid() const;
  void measure(Vec2 centre);
  bool allows(Vec2 p) const;

  Rect allowed_;
  std::vector<Spot> spots_;
  Vec2 prevCentre_;
};

// The box a picture of `size` (at scale 1) may keep its centre in: up to half
// its size less 50 points beyond each edge of the visible screen.
Rect pictureBounds(const ScreenGeometry& screen, Vec2 size);

// Where the touch dots are drawn: over the picture in the puzzle layer, or on
// the stage above every scene.
enum class DotLayer { Puzzle, Stage };

struct ZoomablePicture {
  std::string image;
  Vec2 size;  // drawn at scale 1
  DotLayer dots = DotLayer::Puzzle;
  // What lies round the picture on screens taller or wider than it: the
  // family's planked desk, or a level's own wood that continues its picture's.
  std::string backdrop = "images/4_15/wood_bg.jpg";
};

// The backdrop and the picture, centred, with its handling. On a device a dot
// goes when its finger lifts; in the development simulator dots stay until a
// double tap, so that several can be set up one after another with one pointer.
Ref<ImageNode> zoomablePicture(Level& level, const ZoomablePicture& spec);

}  // namespace qv::levels
