/*
 * Gives each tile a random start angle, turns one tile per tap and fades in a solved picture once
 * every tile meets its goal. The rule and the board live in one State shared by the tiles'
 * handlers. TileTurns::tap opens a turn and the tween's completion closes it through turnEnded;
 * until then further taps are refused. After the win the turn stays open for good, and a timer
 * leads to onSolved.
 */
#include "rotating_tiles.hpp"

#include <cmath>
#include <utility>

#include "engine/stage.hpp"

namespace qv::levels {

namespace {
constexpr float kTurnMs = 150, kFadeMs = 1250, kWinAfterMs = 2250;
}  // namespace

bool meetsGoal(int rotation, int goal) {
  // Brings negative angles into 0 to 359 for the two loose goals: -90 reads as 270.
  const int r = ((rotation % 360) + 360) % 360;
  if (goal == kAnyRightAngle) return r % 90 == 0;
  if (goal == kUprightOrUpsideDown) return r == 0 || r == 180;
  // An exact goal is compared with the signed rotation as it stands, so -270 does not meet a goal
  // of 90.
  return rotation == goal;
}

TileTurns::TileTurns(std::vector<int> rotations, std::vector<int> goals, int step)
    : rotations_(std::move(rotations)), goals_(std::move(goals)), step_(step) {
  // Missing goals become 0, that is upright; surplus ones are dropped.
  goals_.resize(rotations_.size(), 0);
}

std::optional<int> TileTurns::tap(size_t i) {
  if (turning_ || i >= rotations_.size()) return std::nullopt;
  turning_ = true;
  moving_ = i;
  // Left unfolded while the turn runs, so that a tile at -315 with step -45 goes on to -360 in the
  // same direction.
  rotations_[i] += step_;
  return rotations_[i];
}

bool TileTurns::turnEnded() {
  if (!turning_ || solved_) return solved_;
  moving_.reset();
  for (int& r : rotations_)
    if (r == 360 || r == -360) r = 0;
  bool all = true;
  for (size_t i = 0; i < rotations_.size(); ++i) all = all && meetsGoal(rotations_[i], goals_[i]);
  solved_ = all;
  turning_ = all;  // a solved puzzle takes no more turns
  return solved_;
}

std::shared_ptr<const TileTurns> rotatingTiles(core::Game& game, TileBoard board, std::function<Owner()> owner) {
  std::vector<int> starts;
  for (const Ref<Node>& tile : board.tiles) {
    // With the default step and range this gives -45 to -315, so no tile starts upright.
    const int turns = game.engine.randomInt(board.firstTurns, board.lastTurns);
    starts.push_back(board.step * turns);
    if (tile) tile->rotation = static_cast<float>(starts.back());
  }
  struct State {
    TileTurns turns;
    TileBoard board;
    std::function<Owner()> owner;
    Ref<Node> solved;
  };
  // Braced initialisers are evaluated left to right, so the goals and the step are read before
  // `board` is moved from.
  auto state = std::make_shared<State>(
      State{TileTurns(starts, board.goals, board.step), std::move(board), std::move(owner), {}});
  if (state->board.solvedAtSetup && state->board.solvedPicture) {
    state->solved = state->board.solvedPicture();  // made at setup, unseen until the win
    if (state->solved) state->solved->alpha = 0;
  }

  auto endOfTurn = [&game, state](const Ref<Node>& tile, int rotation) {
    if (tile) tile->rotation = static_cast<float>(rotation);  // the fold of a full turn
    if (!state->turns.turnEnded()) return;
    State& s = *state;
    if (!s.solved && s.board.solvedPicture) s.solved = s.board.solvedPicture();
    if (s.solved) {
      s.solved->alpha = 0;
      s.solved->tween({.alpha = 1, .time = kFadeMs, .easing = Easing::OutQuad});
    }
    game.engine.timers().after(kWinAfterMs, s.owner(), [state] {
      if (state->board.onSolved) state->board.onSolved();
    });
  };
  auto turn = [&game, state, endOfTurn](size_t i) {
    const std::optional<int> to = state->turns.tap(i);
    if (!to) return;
    game.playEffect("effect_button_swipe_1");
    Ref<Node> tile = state->board.tiles[i];
    if (!tile) return;
    tile->tween({.rotation = static_cast<float>(*to),
                 .time = kTurnMs,
                 .easing = Easing::OutBack,
                 .onComplete = [state, tile, endOfTurn, i] {
                   // The rule still holds the unfolded angle here, as turnEnded runs later, inside
                   // endOfTurn. The tile needs the same fold, or its next tween would unwind from
                   // -360 to -45.
                   int now = state->turns.rotations()[i];
                   if (now == 360 || now == -360) now = 0;
                   endOfTurn(tile, now);
                 }});
  };

  Stage& stage = game.engine.stage();
  for (size_t i = 0; i < state->board.tiles.size(); ++i) {
    const Ref<Node>& tile = state->board.tiles[i];
    if (!tile) continue;
    if (state->board.tap == TileTap::Release) {
      if (auto* button = dynamic_cast<PushButton*>(tile.get())) button->onRelease = [turn, i] { turn(i); };
      continue;
    }
    Node* self = tile.get();
    tile->onTouch = [self, &stage, turn, i](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) stage.setFocus(self, e.id);
      if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        stage.setFocus(nullptr, e.id);
        turn(i);
      }
      return true;
    };
  }
  // Points at the rule but shares ownership of the whole State, so whoever holds the result keeps
  // the board alive too.
  return std::shared_ptr<const TileTurns>(state, &state->turns);
}

}  // namespace qv::levels
