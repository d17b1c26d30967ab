// quorvane-drive: the game without a window, on simulated time, driven by a
// script of one command a line; each answered with one line of JSON.
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "harness.hpp"

int main(int argc, char** argv) {
  CLI::App cli{"The Quorvane without a window, on simulated time"};
  qv::drive::Options options;
  std::string size = "640x1136", script;
  cli.add_option("--size", size, "screen size in pixels, WxH");
  cli.add_option("--data", options.data, "the documents folder (a fresh temporary one by default)");
  cli.add_option("--seed", options.seed, "the random seed");
  cli.add_option("--build", options.build, "deviceBuild: android, ios, kindle, nook, generic");
  cli.add_option("--model", options.model, "the device's model name");
  cli.add_flag("--mouse", options.mouse, "report the development simulator");
  cli.add_option("--refuse", options.refuse, "a link scheme the device cannot open (repeatable)")
      ->allow_extra_args(false);
  cli.add_option("SCRIPT", script, "commands, one a line (standard input when absent)");
  // On a bad option or --help this macro returns from main with the library's own exit code, so
  // nothing below it runs.
  CLI11_PARSE(cli, argc, argv);
  if (!qv::drive::parseSize(size, options)) {
    std::cerr << "--size takes WIDTHxHEIGHT in pixels, e.g. 640x1136\n";
    return 2;
  }

  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      std::cerr << "cannot open " << script << "\n";
      return 2;
    }
  }
  // A reference, since streams cannot be copied; `file` is declared outside the branch above so
  // that it outlives the loop.
  std::istream& in = script.empty() ? std::cin : file;
  try {
    // One harness serves the whole script, so a command acts on the state the earlier ones left.
    qv::drive::Harness harness(options);
    for (std::string line; std::getline(in, line);) {
      std::string answer = harness.run(line);
      // The flush lets a program feeding standard input read an answer before it sends its next
      // command.
      if (!answer.empty()) std::cout << answer << std::endl;
    }
    for (const auto& line : harness.console()) std::cerr << line << "\n";
    // A failed command does not end the script: later lines still run, and the exit code turns to
    // 1 only here.
    return harness.failed() ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "quorvane-drive: " << e.what() << "\n";
    return 1;
  }
}
