/*
 * Builds concentric pictures that turn one step per tap, and calls back once they all stand at the
 * same step. A tap on a disc starts a tween on the matching picture; only when that ends does
 * BandRing take the step, after which the alignment is tested. The handlers share one State, whose
 * `turning` flag covers the whole ring, so a tap on another band during a turn is dropped.
 */
#include "ring_of_bands.hpp"

#include <algorithm>
#include <memory>

namespace qv::levels {

BandRing::BandRing(std::vector<int> steps, int stepsPerTurn) : steps_(std::move(steps)), stepsPerTurn_(stepsPerTurn) {
  // `%` keeps the sign of a negative step, hence the second round: with 8 steps, -3 stays -3,
  // becomes 5 and ends as 5.
  for (int& s : steps_) s = ((s % stepsPerTurn_) + stepsPerTurn_) % stepsPerTurn_;
}

void BandRing::turn(size_t band) { steps_.at(band) = (steps_.at(band) + 1) % stepsPerTurn_; }

bool BandRing::aligned() const {
  // Any common step counts, not just 0.
  return std::all_of(steps_.begin(), steps_.end(), [&](int s) { return s == steps_.front(); });
}

void ringOfBands(Level& level, const RingOfBands& spec) {
  if (spec.bands.empty()) return;
  struct State {
    BandRing ring;
    bool turning = false, solved = false;
  };
  std::vector<int> starts;
  for (const Band& b : spec.bands) starts.push_back(b.startStep);
  auto state = std::make_shared<State>(State{BandRing(starts, spec.stepsPerTurn)});

  auto& g = level.game().geometry;
  Vec2 at{g.middleX + spec.centre.x, g.middleY + spec.centre.y};
  // Chosen so that the last band comes out at exactly outerSide once the 1 is added back: for 321
  // and a base of 640 the scale is 0.5, and a base of 320 gives 161.
  float scale = (spec.outerSide - 1) / spec.bands.back().baseSize;
  std::vector<float> sides;
  for (const Band& b : spec.bands) sides.push_back(b.baseSize * scale + 1);

  // Discs, outermost first, then the pictures likewise: the smallest of each lies on top.
  std::vector<Ref<ShapeNode>> discs(spec.bands.size());
  for (size_t i = spec.bands.size(); i-- > 0;) {
    discs[i] = level.puzzle().circle(at.x, at.y, sides[i] / 2 - 2, Color{1, 1, 1, 1});
    discs[i]->touchOnly = true;
    discs[i]->name = "ring disc " + std::to_string(i + 1);
  }
  std::vector<Ref<ImageNode>> pictures(spec.bands.size());
  for (size_t i = spec.bands.size(); i-- > 0;) {
    pictures[i] = level.puzzle().image(spec.bands[i].image, sides[i], sides[i], at.x, at.y);
    pictures[i]->rotation = state->ring.degrees(i);
  }

  core::Game& game = level.game();
  for (size_t i = 0; i < spec.bands.size(); ++i) {
    discs[i]->onTouch = [&game, level, state, i, picture = pictures[i], spec](const TouchEvent& e) mutable {
      if (e.phase != TouchPhase::Ended || state->solved || state->turning || !picture) return true;
      game.playEffect(spec.turnSound);
      state->turning = true;
      // Not wrapped, so that the last step runs forward: from 315 to 360 with 8 steps, not back to
      // 0.
      float to = state->ring.degrees(i) + 360.0f / static_cast<float>(spec.stepsPerTurn);
      picture->tween({.rotation = to,
                      .time = spec.turnMs,
                      .easing = Easing::OutQuad,
                      .onComplete = [&game, level, state, i, picture, spec] {
                        state->turning = false;
                        state->ring.turn(i);
                        // The ring has wrapped by now, so a picture at 360 is set to 0. It looks
                        // the same, but the next tween would otherwise run backwards from 360 to
                        // 45.
                        if (picture) picture->rotation = state->ring.degrees(i);
                        if (!state->ring.aligned()) return;
                        state->solved = true;
                        if (spec.onAligned)
                          game.engine.timers().after(spec.solvedDelayMs, level.whileActive(), spec.onAligned);
                      }});
      return true;
    };
  }
}

}  // namespace qv::levels
