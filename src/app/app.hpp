#pragma once
// The game's frame: the start-up step and the table of scenes.
#include <cstdint>
#include <optional>

#include "core/game.hpp"

namespace qv::app {

struct StartOptions {
  std::optional<uint32_t> seed;  // the random seed; the wall clock's seconds when absent
};

// Runs the start-up step: settings, geometry, links, channels, the back key
// and resize rules, font roles, the default hook, then the splash. Throws
// std::runtime_error, with a message for the player, when the content of a
// chapter it holds is missing.
void start(core::Game& game, const StartOptions& options = {});

// Every scene of the frame (the levels add their own tables).
void defineScenes(core::Game& game);

}  // namespace qv::app
