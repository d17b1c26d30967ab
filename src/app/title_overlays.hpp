#pragma once
// The title screen's overlays: the settings overlay (the two volumes, four
// ways to share the game, and the doors to the credits, the rating page and
// the maker's other apps) and the three pages that open over it. Each is built
// on demand in the title's view, over what is there, and goes when its back
// button is let go; nothing of them outlives the title scene.
#include <functional>
#include <string>
#include <vector>

#include "core/game.hpp"
#include "engine/button.hpp"

namespace qv::app {

class TitleOverlays {
 public:
  // `view` is the title scene's; `titleFadeIn` brings the title back when the
  // settings overlay closes.
  TitleOverlays(core::Game& game, Group& view, std::function<void()> titleFadeIn);

  void settingsOverlay();
  void creditsOverlay();
  void rateOverlay();
  void moreOverlay();
  // What a share button does on release; `what` is "fb", "twitter", "email" or "sms".
  void sharePopup(const std::string& what);

 private:
  Ref<Group> layer(const std::string& name);
  void volumeSlider(Group& into, const std::string& sheet, const std::string& key, float y, bool music);
  void fadeIn(Group& overlay);
  Ref<PushButton> pageBack(const Ref<Group>& page, const std::vector<Ref<Node>>& quick = {});
  void open(const std::string& link, const std::string& what);
  void socialPage();
  void writeToUs();

  core::Game& game_;
  Group& view_;
  std::function<void()> titleFadeIn_;
};

}  // namespace qv::app
