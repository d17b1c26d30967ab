// The Quorvane: the game in a window. Plugs the platform layer into the engine
// and runs the frame loop: events, whole simulated steps for the time that
// passed, one drawing, and the swap that waits for the display.
#include <chrono>
#include <cstdio>

#include "app/app.hpp"
#include "app/notice.hpp"
#include "platform/audio_device.hpp"
#include "platform/desktop_services.hpp"
#include "platform/gl_renderer.hpp"
#include "platform/memory.hpp"
#include "platform/mp3_decoder.hpp"
#include "platform/text_raster.hpp"
#include "platform/window.hpp"

namespace fs = std::filesystem;

namespace {

fs::path assetRoot() {
  if (const char* env = std::getenv("QUORVANE_ASSETS")) return env;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path("assets") : self.parent_path() / "assets";
}

// The desktop's data folder for the game.
fs::path documentsFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  fs::path base = xdg && *xdg ? fs::path(xdg) : home ? fs::path(home) / ".local" / "share" : fs::temp_directory_path();
  return base / "quorvane";
}

double wallClock() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main() {
  using clock = std::chrono::steady_clock;
  qv::platform::returnLargeBlocksAtOnce();
  const fs::path assets = assetRoot();
  qv::platform::Window window;
  if (auto error = window.open("The Quorvane", 640, 960, false)) {
    std::fprintf(stderr, "The Quorvane cannot start: %s\n", error->c_str());
    return 1;
  }
  std::unique_ptr<qv::platform::Fonts> fonts;
  try {
    fonts = qv::platform::Fonts::load(assets);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "The Quorvane cannot start: %s\n", e.what());
    return 1;
  }
  std::string error;
  auto config = qv::core::loadConfig(assets / "config" / "game.toml", error);
  if (!config) {
    std::fprintf(stderr, "The Quorvane cannot start: %s\n", error.c_str());
    return 1;
  }
  fs::path documents = documentsFolder();
  std::error_code ec;
  fs::create_directories(documents, ec);

  qv::platform::Mp3Decoders decoders(assets);
  qv::platform::DesktopServices services;
  services.fullscreen = [&window](bool on) { window.setFullscreen(on); };
  qv::platform::GlRenderer renderer(assets, *fonts);
  renderer.setPresentsParts(window.presentsParts());
  qv::platform::AudioDevice audio;

  qv::Vec2 size = window.drawableSize();
  qv::EngineDeps deps{
      fonts.get(), &decoders, &services, &renderer, wallClock, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  qv::Engine engine(deps);
  engine.mixer().setSink(&audio);
  qv::core::Game game(engine, qv::Files(documents, assets), *config);
  services.notice = [&game](const std::string& text) { qv::app::showNotice(game, text); };
  qv::app::defineScenes(game);
  try {
    qv::app::start(game);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "The Quorvane cannot start: %s\n", e.what());
    return 1;
  }

  bool running = true, suspended = false;
  auto last = clock::now();
  double owed = 0;
  auto handle = [&](const qv::InputEvent& e) {
    if (std::holds_alternative<qv::FullscreenToggleInput>(e)) window.setFullscreen(!window.fullscreen());
    else if (auto* s = std::get_if<qv::SuspendInput>(&e)) {
      suspended = s->suspended;
      if (!suspended) engine.redraw();
    }
    // A quit, or a back key that the game leaves to the system.
    else if (std::holds_alternative<qv::QuitInput>(e) || !engine.handle(e))
      running = false;
  };
  window.poll(handle);
  while (running) {
    auto now = clock::now();
    owed += std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
    // Whole steps of 1/60 s for the time that passed; after a long stall, catch up at most a quarter second.
    owed = std::min(owed, 250.0);
    while (owed >= qv::kFrameMs) {
      engine.step();
      owed -= qv::kFrameMs;
    }
    // A frame only when the screen changed; a still screen sleeps until the
    // next step is due or an event comes.
    if (!suspended && engine.drawIfChanged()) {
      window.present(renderer.presented());
      window.poll(handle);
    } else {
      auto due = now + std::chrono::duration_cast<clock::duration>(
                           std::chrono::duration<double, std::milli>(qv::kFrameMs - owed));
      window.waitFor(due, handle);
    }
  }
  engine.scenes().clear();
  return 0;
}
