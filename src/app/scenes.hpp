/*
 * Declares the factories that defineScenes registers by name; each returns a scene that the caller
 * then owns.
 */
#pragma once
// The frame's scenes.
#include <memory>

#include "core/game.hpp"

namespace qv::app {

std::unique_ptr<Scene> makeSplash(core::Game& game);
std::unique_ptr<Scene> makeSelectLevel(core::Game& game);
std::unique_ptr<Scene> makeForceRefresh(core::Game& game);
std::unique_ptr<Scene> makeRatePrompt(core::Game& game);
std::unique_ptr<Scene> makePromotion(core::Game& game);

}  // namespace qv::app
