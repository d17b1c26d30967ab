#pragma once
// A test fixture that runs the game through the driver's harness on a fresh
// documents folder of its own, removed after the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "drive/harness.hpp"

namespace qv {

// One driver command; a command the driver refuses fails the test.
inline nlohmann::json runChecked(drive::Harness& drive, const std::string& line) {
  std::string answer = drive.run(line);
  nlohmann::json j = nlohmann::json::parse(answer);
  EXPECT_FALSE(j.contains("error")) << line << " -> " << answer;
  return j;
}

struct DrivenGame : ::testing::Test {
  std::filesystem::path data = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  std::unique_ptr<drive::Harness> drive;

  void TearDown() override {
    drive.reset();
    std::filesystem::remove_all(data);
  }
  // Starts the game afresh on the same documents folder.
  void start(drive::Options o = {}) {
    drive.reset();
    o.data = data;
    drive = std::make_unique<drive::Harness>(o);
  }
  nlohmann::json run(const std::string& line) { return runChecked(*drive, line); }
  // A stored key's file, as the game wrote it.
  std::string file(const std::string& key) {
    std::ifstream in(data / (key + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void store(const std::string& key, const std::string& text) { std::ofstream(data / (key + ".txt")) << text; }
};

}  // namespace qv
