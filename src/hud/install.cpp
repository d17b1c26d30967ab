/*
 * Hooks the HUD into the game through three callbacks. The first load makes the shell and
 * registers its panels; later loads find it and change nothing. The other two look the shell up at
 * each call, so before loading they give a default state or a refusal.
 */
#include "about_panel.hpp"
#include "keyboard.hpp"
#include "screenshot_panel.hpp"
#include "shell.hpp"
#include "tools_panel.hpp"

namespace qv::hud {

void install(core::Game& game) {
  game.loadHud = [&game] {
    if (!game.shell) {
      game.shell = std::make_shared<Shell>(game);
      registerToolsPanel(*game.shell);
      registerScreenshotPanel(*game.shell);
      registerAboutPanel(*game.shell);
    }
  };
  game.hudState = [&game] {
    core::HudState s;
    if (Shell* shell = shellOf(game)) {
      s.bar = shell->text->text();
      s.title = shell->page_title->text();
      s.mode = modeName(shell->mode());
      s.busy = shell->hudBusy;
    }
    return s;
  };
  game.typeKeys = [&game](const std::string& chars) -> std::string {
    Shell* shell = shellOf(game);
    if (!shell || !shell->keyboard) return "no keyboard on show";
    return shell->keyboard->type(chars);
  };
}

}  // namespace qv::hud
