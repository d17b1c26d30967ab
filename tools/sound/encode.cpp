/*
 * Turns sounds into MP3 files through the external lame program and reads them back through
 * mpg123. encodeLoop surrounds a period with its own neighbouring samples, writes that as a WAV
 * file and hands it to encode, which starts the program through run and waits for it. Only then is
 * the finished MP3 loaded again, so that the extra samples can be counted into its info tag as
 * delay and padding. decode asks for gapless output, which drops them.
 */
#include "encode.hpp"

#include <mpg123.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "lame_tag.hpp"
#include "wav.hpp"

extern char** environ;

namespace sound {
namespace {

// Samples of the loop's far side placed before and after it: two of the
// encoder's frames of lead-in, one of lead-out.
constexpr std::size_t kLeadIn = 2304;
constexpr std::size_t kLeadOut = 1152;

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

Stereo framesBetween(const Stereo& s, std::size_t from, std::size_t count) {
  Stereo out(count);
  std::copy_n(s.left.begin() + static_cast<std::ptrdiff_t>(from), count, out.left.begin());
  std::copy_n(s.right.begin() + static_cast<std::ptrdiff_t>(from), count, out.right.begin());
  return out;
}

}  // namespace

const std::vector<std::string>& encoderSettings() {
  static const std::vector<std::string> settings = {"--quiet", "--noreplaygain", "-q", "2", "-V", "2"};
  return settings;
}

void run(const std::vector<std::string>& command) {
  // The pointers borrow from command, which outlives the call, and the list must end in a null
  // pointer. command needs at least one word, the program's name.
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
  if (error == ENOENT) throw std::runtime_error("'" + command[0] + "' is not installed or not on PATH");
  if (error != 0) throw std::runtime_error("cannot start '" + command[0] + "': " + std::strerror(error));
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR waits again.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("lost track of '" + command[0] + "'");
  // An exit status has meaning only for a program that exited by itself, so death by a signal is
  // ruled out first.
  if (WIFSIGNALED(status))
    throw std::runtime_error("'" + command[0] + "' was killed by signal " + std::to_string(WTERMSIG(status)));
  if (WEXITSTATUS(status) != 0)
    throw std::runtime_error("'" + command[0] + "' failed with status " + std::to_string(WEXITSTATUS(status)));
}

void encode(const std::filesystem::path& wav, const std::filesystem::path& mp3) {
  std::vector<std::string> command{"lame"};
  command.insert(command.end(), encoderSettings().begin(), encoderSettings().end());
  command.push_back(wav.string());
  command.push_back(mp3.string());
  run(command);
}

void encodeLoop(const Stereo& period, const std::filesystem::path& workDir, const std::filesystem::path& mp3) {
  const std::size_t n = period.frames();
  // Keeps both slices inside the period: below 2304 frames the unsigned n - kLeadIn would wrap
  // round to a huge offset.
  if (n < kLeadIn + kLeadOut) throw std::invalid_argument("a loop must be longer than its lead-in and lead-out");
  Stereo padded = framesBetween(period, n - kLeadIn, kLeadIn);
  mix(padded, period, secondsOf(kLeadIn));
  // A period of 44100 frames is thus encoded as 2304 + 44100 + 1152 = 47556.
  mix(padded, framesBetween(period, 0, kLeadOut), secondsOf(kLeadIn + n));
  const std::filesystem::path wav = workDir / (mp3.stem().string() + ".wav");
  writeWav(wav, padded);
  encode(wav, mp3);
  std::vector<std::uint8_t> bytes = readBytes(mp3);
  EncoderGap gap = readGap(bytes);
  // The encoder's own delay stays counted: 576 would become 2880. writeGap rejects sums above
  // 4095, which leaves the encoder at most 1791 of delay and 2943 of padding.
  gap.delay += static_cast<int>(kLeadIn);
  gap.padding += static_cast<int>(kLeadOut);
  writeGap(bytes, gap);
  writeBytes(mp3, bytes);
}

Stereo decode(const std::filesystem::path& mp3) {
  int error = MPG123_OK;
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle(mpg123_new(nullptr, &error), mpg123_delete);
  const auto check = [&](int result, const char* what) {
    if (result != MPG123_OK)
      throw std::runtime_error(mp3.string() + ": " + what + ": " + mpg123_strerror(handle.get()));
  };
  if (!handle) throw std::runtime_error(std::string("cannot start the MP3 decoder: ") + mpg123_plain_strerror(error));
  check(mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0), "setting up");
  // Clears the accepted output formats, so that the next call leaves one only and the loop below
  // can rely on interleaved stereo floats.
  check(mpg123_format_none(handle.get()), "setting up");
  check(mpg123_format(handle.get(), kRate, MPG123_STEREO, MPG123_ENC_FLOAT_32), "setting up");
  check(mpg123_open(handle.get(), mp3.c_str()), "opening");
  Stereo out;
  std::vector<float> block(4096 * 2);
  for (;;) {
    std::size_t bytes = 0;
    const int result = mpg123_read(handle.get(), block.data(), block.size() * sizeof(float), &bytes);
    // Samples are taken before the result is judged, since a read can deliver data along with a
    // status other than MPG123_OK.
    for (std::size_t i = 0; i + 1 < bytes / sizeof(float); i += 2) {
      out.left.push_back(block[i]);
      out.right.push_back(block[i + 1]);
    }
    if (result == MPG123_DONE) break;
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) check(result, "decoding");
  }
  mpg123_close(handle.get());
  if (out.frames() == 0) throw std::runtime_error(mp3.string() + ": holds no MP3 audio");
  return out;
}

}  // namespace sound
