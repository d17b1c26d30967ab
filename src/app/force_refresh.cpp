// The transit scene: lets a host scene that is on screen be made anew with
// another of its levels, with no visible change.
#include "scenes.hpp"

namespace qv::app {
namespace {

class ForceRefresh : public Scene {
 public:
  explicit ForceRefresh(core::Game& game) : game_(game) {}

  void enter() override {
    game_.onSelectLevel = true;
    scenes().remove(scenes().previous());
    scenes().go("section" + game_.navigation.force, Transition::none());
  }
  void exit() override { game_.onSelectLevel = false; }

 private:
  core::Game& game_;
};

}  // namespace

std::unique_ptr<Scene> makeForceRefresh(core::Game& game) { return std::make_unique<ForceRefresh>(game); }

}  // namespace qv::app
