#pragma once
// The game without a window, on simulated time: the test driver's engine room,
// shared with the tests as a library. One command in, one line of JSON out.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game.hpp"

namespace qv::drive {

struct Options {
  int width = 640, height = 1136;  // pixels
  std::filesystem::path data;      // the documents folder; when empty, a fresh temporary one removed at the end
  std::filesystem::path assets;    // the built asset tree; beside the binary when empty
  uint32_t seed = 1;
  std::string build = "android";
  std::string model = "Desktop";
  bool mouse = false;               // the platform reports the development simulator
  std::vector<std::string> refuse;  // link schemes the device cannot open ("fb", "market", ...)
};

class Harness {
 public:
  explicit Harness(Options options);
  ~Harness();

  // Runs one command line. Returns the JSON answer, or "" for an empty line or
  // a comment. A bad command answers {"error": ...} and marks the run failed.
  std::string run(const std::string& line);
  bool failed() const { return failed_; }

  Engine& engine();
  core::Game& game();
  // Console lines the game wrote since the start.
  const std::vector<std::string>& console() const;
  const std::filesystem::path& dataDir() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool failed_ = false;
};

// A screen size in pixels written "WIDTHxHEIGHT" (640x1136), into `options`;
// false, leaving them as they are, for anything else.
bool parseSize(const std::string& text, Options& options);

// The asset tree of this build: QUORVANE_ASSETS, else "assets" beside the running binary.
std::filesystem::path defaultAssetRoot();

}  // namespace qv::drive
