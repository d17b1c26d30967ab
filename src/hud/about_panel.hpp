#pragma once
// The drawer's about panel: the music and sound volumes, the product's two
// social pages, the maker's other game, the companion app and the shop, and
// the rationed hints behind the distress button.
#include <memory>
#include <string>

#include "answers.hpp"
#include "engine/sprite.hpp"
#include "shell.hpp"

namespace qv::hud {

// Registers the about panel under Tab::About; `hints` gives each level's hint.
void registerAboutPanel(Shell& shell);

// The volume sliders' sheet, 203 x 35, as the about panel and the title's
// settings cut it: left end, middle, right end, fill, handle.
std::shared_ptr<const SpriteSheet> sliderSheet(const std::string& image);

}  // namespace qv::hud
