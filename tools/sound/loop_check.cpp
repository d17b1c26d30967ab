// quorvane-loop-check: decodes a looping MP3 as the game does and measures
// its seam against the steps inside it, and its length against the expected one.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "encode.hpp"
#include "loop.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Measures the seam of a looping MP3"};
  std::string file;
  std::size_t expected = 0;
  app.add_option("file", file, "The MP3 file")->required();
  app.add_option("--frames", expected, "The length it must decode to, in frames");
  CLI11_PARSE(app, argc, argv);
  try {
    const sound::Stereo decoded = sound::decode(file);
    const sound::Seam seam = sound::measureSeam(decoded);
    std::printf("%zu frames (%.6f s)\nseam jump %.6f\nsteps inside: median %.6f, 99th percentile %.6f\n",
                decoded.frames(), sound::secondsOf(decoded.frames()), seam.jump, seam.median, seam.p99);
    const bool rightLength = expected == 0 || decoded.frames() == expected;
    if (!rightLength) std::printf("expected %zu frames\n", expected);
    std::printf("%s\n", rightLength && seam.smooth() ? "loop is clean" : "loop has a fault");
    return rightLength && seam.smooth() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "quorvane-loop-check: " << e.what() << '\n';
    return 1;
  }
}
