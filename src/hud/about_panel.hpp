#pragma once
// The drawer's about panel: the music and sound volumes, the product's two
// social pages, the maker's other game, the companion app and the shop, and
// the rationed hints behind the distress button.
#include "answers.hpp"
#include "shell.hpp"

namespace qv::hud {

// Registers the about panel under Tab::About; `hints` gives each level's hint.
void registerAboutPanel(Shell& shell);

}  // namespace qv::hud
