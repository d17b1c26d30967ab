// quorvane-sound: synthesises the game's sounds and encodes them to MP3.
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "build.hpp"
#include "catalogue.hpp"
#include "instruments.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Synthesises every sound of The Quorvane and encodes it to DIR/sounds/<name>.mp3"};
  sound::BuildOptions options;
  // hardware_concurrency may return 0 when the count is unknown, so the default is held at one job
  // or more.
  options.jobs = std::max(1u, std::thread::hardware_concurrency());
  app.add_option("--out", options.out, "The asset folder to build into")->required();
  app.add_option("--jobs", options.jobs, "How many sounds to build at once")->check(CLI::PositiveNumber);
  app.add_option("--only", options.only, "Build only the sounds whose names contain this");
  std::string font = QV_SOUND_FONT;
  app.add_option("--font", font, "The General MIDI sound font the music is played from")->check(CLI::ExistingFile);
  // On a parse error or --help the macro returns from main with CLI11's exit code, so the build
  // below never starts.
  CLI11_PARSE(app, argc, argv);
  sound::useSoundFont(font);
  try {
    // A false result ends in exit code 1, just as an exception does, so a calling script sees
    // failure either way.
    return sound::build(sound::catalogue(), options, std::cout) ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "quorvane-sound: " << e.what() << '\n';
    return 1;
  }
}
