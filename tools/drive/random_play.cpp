// quorvane-random-play: a player who presses anything. It drives the game
// through the same commands as quorvane-drive, chosen at random from a seed:
// taps on what is on screen and anywhere else, drags, several fingers put down,
// moved, lifted and cancelled in any order, the back key, typing and
// submitting while a keyboard shows, jumps to every level of the chapters the
// game has read and to levels that do not exist, and waits of any length.
//
// Every command is written to the log before it runs, with the options to
// replay it as its first lines, so a run that crashes or hangs leaves the
// script that shows it:  quorvane-drive --seed N --size WxH LOG
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <CLI/CLI.hpp>

#include "content/load.hpp"
#include "harness.hpp"
#include "hud/shell.hpp"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

using LevelId = std::pair<int, int>;  // section, sub

// Every level of the chapters the game ships content for, with the texts that solve it.
std::map<LevelId, std::vector<std::string>> levelsOf(const fs::path& assets) {
  std::map<LevelId, std::vector<std::string>> out;
  for (int n = 1; n <= 4; ++n) {
    fs::path file = assets / "content" / ("chapter" + std::to_string(n) + ".toml");
    std::error_code ec;
    if (!fs::exists(file, ec)) continue;
    auto loaded = qv::content::loadChapter(file, file.filename().string());
    if (!loaded.chapter) continue;
    for (const auto& level : loaded.chapter->levels) out[{n, level.number}] = qv::content::acceptedForms(level);
  }
  return out;
}

long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return -1;
}

class RandomPlayer {
 public:
  RandomPlayer(qv::drive::Harness& harness, std::map<LevelId, std::vector<std::string>> levels, uint32_t seed)
      : harness_(harness), answers_(std::move(levels)), random_(seed) {
    for (const auto& entry : answers_) levels_.push_back(entry.first);
  }

  // The next command, from what is on screen now.
  std::string next() {
    auto& game = harness_.game();
    const bool keyboard = game.shell && game.shell->keyboard && keyboardShows();
    const int roll = pick(0, 999);
    if (keyboard && roll < 200) return typing();
    if (roll < 330) return "tap " + at(onSomething());
    if (roll < 400) return "tap " + at(anywhere());
    if (roll < 500) return drag();
    if (roll < 700) return finger();
    if (roll < 820) return waiting();
    if (roll < 850) return "back";
    if (roll < 900) return jump();
    if (roll < 905) return "state";
    if (roll < 907) return "bench 1";                   // a frame drawn, as a shot draws it, without writing a file
    if (roll < 910) return "type " + text(pick(1, 6));  // with or without a keyboard on show
    return "tap " + at(onSomething());
  }

  std::set<std::string> scenesSeen;

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

  bool keyboardShows() {
    auto hud = harness_.game().hudState ? harness_.game().hudState() : qv::core::HudState{};
    return hud.mode && *hud.mode == "keyboard";
  }

  static std::string at(qv::Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f %.1f", p.x, p.y);
    return buf;
  }

  // Anywhere on the screen, a little past its edges now and then.
  qv::Vec2 anywhere() { return aimed(anyPoint()); }
  // A point inside something that is drawn: a button, a picture, a key, a row.
  qv::Vec2 onSomething() { return aimed(pointOnSomething()); }

  qv::Vec2 anyPoint() {
    const auto& g = harness_.game().geometry;
    return {between(g.left - 10, g.right + 10), between(g.top - 10, g.bottom + 10)};
  }

  qv::Vec2 pointOnSomething() {
    auto items = harness_.engine().drawList();
    std::erase_if(items, [](const qv::DrawItem& d) { return d.alpha <= 0 || d.w <= 0 || d.h <= 0; });
    if (items.empty()) return anyPoint();
    const qv::DrawItem& d = items[static_cast<size_t>(pick(0, static_cast<int>(items.size()) - 1))];
    return d.transform.apply({between(0, d.w), between(0, d.h)});
  }

  // With the screenshot panel open nearly every point of the screen takes a
  // photograph, a full-screen capture and encoding that is slow under the
  // sanitizers: one in a few hundred commands may, the others aim elsewhere.
  qv::Vec2 aimed(qv::Vec2 p) {
    ++sinceShot_;
    for (int tries = 0; tries < 8 && takesAShot(p) && sinceShot_ < kCommandsPerShot; ++tries) p = pointOnSomething();
    if (takesAShot(p)) sinceShot_ = 0;
    return p;
  }
  bool takesAShot(qv::Vec2 p) {
    auto takers = harness_.engine().stage().under(p, false);
    return !takers.empty() && takers.front()->name == "screenshot_tint";
  }

  qv::Vec2 somewhere() { return pick(0, 2) ? onSomething() : anywhere(); }

  std::string drag() {
    qv::Vec2 from = somewhere(), to = pick(0, 1) ? somewhere() : from + qv::Vec2{between(-60, 60), between(-60, 60)};
    return "drag " + at(from) + " " + at(to) + " " + std::to_string(pick(20, 900));
  }

  // One phase of one of five fingers: down where none is down, else moved, lifted or cancelled.
  std::string finger() {
    const long id = pick(1, 5);
    if (!down_.count(id)) {
      down_.insert(id);
      return "down " + std::to_string(id) + " " + at(somewhere());
    }
    const int roll = pick(0, 9);
    if (roll < 6) return "move " + std::to_string(id) + " " + at(pick(0, 1) ? somewhere() : anywhere());
    down_.erase(id);
    if (roll < 9) return "up " + std::to_string(id) + " " + at(somewhere());
    return "cancel " + std::to_string(id);
  }

  // Mostly a frame or a few, now and then long enough for a fade or a delayed win.
  std::string waiting() {
    const int roll = pick(0, 9);
    int ms = roll < 5 ? pick(1, 60) : roll < 8 ? pick(60, 700) : pick(700, 4000);
    return "wait " + std::to_string(ms);
  }

  // To a level of the game, or to one that is not there.
  std::string jump() {
    if (pick(0, 4) == 0 || levels_.empty()) {
      static constexpr int kSections[] = {-1, 0, 1, 2, 3, 4, 5, 99};
      static constexpr int kSubs[] = {-1, 0, 1, 26, 27, 100};
      return "goto " + std::to_string(kSections[pick(0, 7)]) + " " + std::to_string(kSubs[pick(0, 5)]);
    }
    const LevelId& l = levels_[static_cast<size_t>(pick(0, static_cast<int>(levels_.size()) - 1))];
    return "goto " + std::to_string(l.first) + " " + std::to_string(l.second);
  }

  std::string text(int length) {
    static constexpr std::string_view kKeys = "qwertyuiopasdfghjklzxcvbnmQWERTYUIOP1234567890 :?!.-";
    std::string t;
    for (int i = 0; i < length; ++i) t += kKeys[static_cast<size_t>(pick(0, static_cast<int>(kKeys.size()) - 1))];
    return t;
  }

  std::string typing() {
    const int roll = pick(0, 9);
    if (roll < 3) return "submit";
    if (roll < 5) {
      // The right answer now and then, so that the play reaches further levels.
      auto& nav = harness_.game().navigation;
      if (nav.section && nav.sub) {
        auto it = answers_.find({*nav.section, *nav.sub});
        if (it != answers_.end() && !it->second.empty())
          return "type " + it->second[static_cast<size_t>(pick(0, static_cast<int>(it->second.size()) - 1))];
      }
    }
    return "type " + text(pick(1, 24));
  }

 private:
  qv::drive::Harness& harness_;
  std::map<LevelId, std::vector<std::string>> answers_;
  std::vector<LevelId> levels_;
  std::mt19937 random_;
  std::set<long> down_;
  static constexpr int kCommandsPerShot = 300;
  int sinceShot_ = kCommandsPerShot;
};

std::atomic<int64_t> commandStarted{0};  // steady-clock ms at which the running command began; 0 between

int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"The Quorvane played at random, from a seed"};
  qv::drive::Options options;
  std::string size = "640x1136", logPath;
  long commands = 5000;
  double minutes = 0;
  int hangSeconds = 120;
  cli.add_option("--seed", options.seed, "the seed of the game and of the player");
  cli.add_option("--size", size, "screen size in pixels, WxH");
  cli.add_option("--commands", commands, "how many commands to send");
  cli.add_option("--minutes", minutes, "play for this long instead, in wall-clock minutes");
  cli.add_option("--log", logPath, "where the commands are written (a temporary file by default)");
  cli.add_option("--hang-seconds", hangSeconds, "one command running longer than this is a hang");
  CLI11_PARSE(cli, argc, argv);
  if (!qv::drive::parseSize(size, options)) {
    std::cerr << "--size takes WIDTHxHEIGHT in pixels, e.g. 640x1136\n";
    return 2;
  }
  if (logPath.empty())
    logPath =
        (fs::temp_directory_path() / ("quorvane-random-play-" + std::to_string(options.seed) + ".drive")).string();
  std::ofstream log(logPath, std::ios::trunc);
  if (!log) {
    std::cerr << "cannot write " << logPath << "\n";
    return 2;
  }
  log << "# quorvane-random-play --seed " << options.seed << " --size " << size << "\n"
      << "# replay: quorvane-drive --seed " << options.seed << " --size " << size << " THIS_FILE\n"
      << std::flush;

  // A command that does not come back is a hang: say which and stop.
  std::thread watchdog([hangSeconds, logPath] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      int64_t started = commandStarted.load();
      if (started > 0 && nowMs() - started > hangSeconds * 1000LL) {
        std::fprintf(stderr,
                     "quorvane-random-play: a command has run for more than %d s (a hang); its commands are in %s\n",
                     hangSeconds, logPath.c_str());
        std::_Exit(124);
      }
    }
  });
  watchdog.detach();

  try {
    qv::drive::Harness harness(options);
    RandomPlayer player(harness, levelsOf(qv::drive::defaultAssetRoot()), options.seed * 2654435761u + 1);

    const long startKb = residentKb();
    const auto start = Clock::now();
    const auto until = start + std::chrono::duration<double, std::ratio<60>>(minutes);
    long sent = 0, errors = 0;
    std::set<LevelId> levelsVisited;
    for (; minutes > 0 ? Clock::now() < until : sent < commands; ++sent) {
      const std::string line = player.next();
      log << line << "\n" << std::flush;
      commandStarted = nowMs();
      const std::string answer = harness.run(line);
      commandStarted = 0;
      if (answer.find("\"error\"") != std::string::npos) ++errors;
      auto& nav = harness.game().navigation;
      if (nav.section && nav.sub) levelsVisited.insert({*nav.section, *nav.sub});
      player.scenesSeen.insert(harness.engine().scenes().current());
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf(
        "random play, seed %u: %ld commands in %.0f s (%ld answered with an error), %zu levels and %zu scenes "
        "visited, resident memory %ld MB at the start and %ld MB at the end\n",
        options.seed, sent, seconds, errors, levelsVisited.size(), player.scenesSeen.size(), startKb / 1024,
        residentKb() / 1024);
  } catch (const std::exception& e) {
    std::cerr << "quorvane-random-play: " << e.what() << "\n";
    return 1;
  }
  std::remove(logPath.c_str());
  return 0;
}
