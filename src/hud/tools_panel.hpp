#pragma once
// The drawer's decoder tools: a strip of tool icons under the bar and, below
// it, the screen of the chosen tool: its output line, its input line and, for
// the letter shift, the key box, with the keyboard in tool mode underneath.
#include "shell.hpp"

namespace qv::hud {

// Registers the tools panel under Tab::Tools. The panel opens on the tool
// chosen last in the run, "binary" at first.
void registerToolsPanel(Shell& shell);

}  // namespace qv::hud
