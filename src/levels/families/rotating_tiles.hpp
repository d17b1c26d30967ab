#pragma once
// Tiles of a picture turned away from upright (`rotatingTiles`): a tap turns
// one tile by the member's step, one tile at a time, and once every tile meets
// its goal the solved picture fades in and the level moves on. The rule is a
// plain value; the wiring below it puts the rule behind a level's tiles.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/game.hpp"
#include "engine/button.hpp"

namespace qv::levels {

// What counts as right for a tile: an exact angle, or one of these.
inline constexpr int kAnyRightAngle = 1000;        // 0, 90, 180 or 270
inline constexpr int kUprightOrUpsideDown = 2000;  // 0 or 180

// Whether a rotation (degrees, a multiple of 45) meets a goal.
bool meetsGoal(int rotation, int goal);

// The tiles' rotations and the turning flag: a tap starts a turn only while no
// turn runs, and the end of a turn decides whether the puzzle is solved.
class TileTurns {
 public:
  TileTurns(std::vector<int> rotations, std::vector<int> goals, int step);

  // A tap on tile `i`: the rotation it turns to, or none while a turn runs,
  // once solved, or for a tile that does not exist.
  std::optional<int> tap(size_t i);
  // The running turn has ended: a full turn either way reads as 0, then every
  // tile is tested. True when all meet their goals; the puzzle stays solved.
  bool turnEnded();

  bool turning() const { return turning_; }
  bool solved() const { return solved_; }
  const std::vector<int>& rotations() const { return rotations_; }

 private:
  std::vector<int> rotations_, goals_;
  int step_;
  std::optional<size_t> moving_;
  bool turning_ = false, solved_ = false;
};

// How a tile takes a tap.
enum class TileTap {
  Release,   // a push button's release: the touch ended on the tile
  TouchEnd,  // the end or cancel of a touch that began on the tile, which holds its focus
};

struct TileBoard {
  std::vector<Ref<Node>> tiles;  // turned about their centres; Release needs PushButtons
  std::vector<int> goals;        // one a tile; none: every tile upright
  int step = -45;
  // Start angles are step x k for k from firstTurns to lastTurns, drawn for each tile.
  int firstTurns = 1, lastTurns = 7;
  TileTap tap = TileTap::Release;
  // Shown when solved: made then, on top, and faded in.
  std::function<Ref<Node>()> solvedPicture;
  bool solvedAtSetup = false;  // ... or made at setup, unseen until the win (place it as the member wants)
  // Called once, 2250 ms after the solving turn ended, while the owner lives.
  std::function<void()> onSolved;
};

// Gives each tile its start angle and makes its taps turns; returns the rule,
// which lives as long as any of the tiles. `owner`, asked at the win, bounds
// the delayed step (a level's whileActive, so that leaving cancels it).
std::shared_ptr<const TileTurns> rotatingTiles(core::Game& game, TileBoard board, std::function<Owner()> owner);

}  // namespace qv::levels
