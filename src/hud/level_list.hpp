#pragma once
// The drawer's level list: for each chapter a heading row with the house icon
// that leads back to the title screen, then one row per level that jumps into
// it once it is unlocked.
#include "shell.hpp"

namespace qv::hud {

// The panel builder to register under Tab::Level.
PanelBuilder levelListPanel(Shell& shell);

}  // namespace qv::hud
