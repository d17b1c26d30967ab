#pragma once
// The tutorial's puzzles: the terminal, the marked circle, the two-circle
// sequence and the four letters of "section1_1", and the ring card of
// "section1_5". Each is the build step of its level.
#include "levels/level.hpp"

namespace qv::levels::tutorial {

// "Row y": the centre line of the tutorial's circles and buttons.
float rowY(const core::Game& game);

// A two-image push button of one picture, centred at (x, y).
Ref<PushButton> button(Group& into, const std::string& image, Vec2 size, Vec2 at, Vec2 pressedSize = {});

// Turns `node` once every 20 s for as long as it exists.
void turnForEver(const Ref<Node>& node);

void terminal(Level& level);
void markedCircle(Level& level);
void twoCircles(Level& level);
void fourLetters(Level& level);
void ringCard(Level& level);

}  // namespace qv::levels::tutorial
