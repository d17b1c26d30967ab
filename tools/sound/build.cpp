/*
 * Renders the chosen sounds on a pool of workers, encodes them to mp3 and keeps a hash for each in
 * a manifest beside the sounds folder. A worker claims an index from an atomic counter and calls
 * buildOne(), which renders, checks and hashes the samples, then encodes only when the hash or the
 * file calls for it. The new manifest, the failure list and the log are shared under one mutex,
 * while the old manifest is only read. The new manifest is saved once the workers have joined.
 */
#include "build.hpp"

#include <stdlib.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "encode.hpp"
#include "loop.hpp"
#include "manifest.hpp"
#include "wav.hpp"

namespace sound {
namespace {

// Raise when the way files are written changes in a way the samples do not show.
constexpr const char* kBuilderVersion = "quorvane-sound 1";

// Owns a scratch folder for the length of one build. Copying is deleted because two owners would
// both remove the same folder.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-sound-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, and
    // `pattern` holds the real path only after it succeeds.
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error(std::string("cannot make a temporary folder: ") + std::strerror(errno));
    path_ = pattern;
  }
  ~TemporaryFolder() {
    // With an error code remove_all reports a failure instead of throwing, which matters because
    // an exception leaving a destructor ends the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void checkSamples(const Stereo& samples) {
  if (samples.frames() == 0) throw std::runtime_error("rendered no samples");
  // This comes before the peak test because a NaN compares false with everything and could pass
  // `>= 1.0` unnoticed.
  for (const Mono* channel : {&samples.left, &samples.right})
    for (float s : *channel)
      if (!std::isfinite(s)) throw std::runtime_error("rendered a sample that is not a number");
  if (peak(samples) >= 1.0) throw std::runtime_error("reaches full scale");
}

std::string describe(const Stereo& samples) {
  char text[96];
  std::snprintf(text, sizeof text, "%6.2f s  peak %6.1f dBFS  rms %6.1f dBFS", secondsOf(samples.frames()),
                decibelsOf(peak(samples)), decibelsOf(rms(samples)));
  return text;
}

// Decodes the encoded loop as the game will, and insists that it comes back at
// its exact length with no step where its end meets its start.
std::string verifyLoop(const std::filesystem::path& mp3, const Stereo& period) {
  const Stereo decoded = decode(mp3);
  // A single extra or lost frame would be heard as a gap or skip on every round, so the count must
  // match exactly.
  if (decoded.frames() != period.frames())
    throw std::runtime_error("decodes to " + std::to_string(decoded.frames()) + " frames instead of " +
                             std::to_string(period.frames()));
  const Seam seam = measureSeam(decoded);
  char text[160];
  std::snprintf(text, sizeof text, "  seam %.5f (steps: median %.5f, 99%% under %.5f, beside it %.5f)", seam.jump,
                seam.median, seam.p99, seam.nearby);
  if (!seam.smooth()) throw std::runtime_error(std::string("steps at its seam:") + text);
  return text;
}

// Renders one sound and, unless its file is current, writes it. Returns the log line.
std::string buildOne(const Sound& sound, const BuildOptions& options, const std::filesystem::path& work,
                     const Manifest& before, Manifest& after, std::mutex& lock) {
  // Rendering happens even for an unchanged sound, since the fingerprint is taken from the
  // samples; what a match saves is the encoding.
  const Stereo samples = sound.render();
  checkSamples(samples);
  const std::string print = fingerprint(sound, samples);
  const std::filesystem::path mp3 = options.out / "sounds" / (sound.name + ".mp3");
  const auto known = before.find(sound.name);
  // The file must exist as well as match, so a deleted mp3 is made again although the manifest
  // still lists it.
  if (known != before.end() && known->second == print && std::filesystem::exists(mp3)) {
    const std::scoped_lock guard(lock);
    after[sound.name] = print;
    return "unchanged " + sound.name;
  }
  // The file is made under another name and renamed when whole, so that a
  // failed encoding never leaves a file that a later build would take as done.
  const std::filesystem::path partial = mp3.string() + ".part";
  std::string seam;
  try {
    if (sound.loop) {
      encodeLoop(samples, work, partial);
      seam = verifyLoop(partial, samples);
    } else {
      // All workers share the `work` folder, so the sound's name keeps their wav files apart.
      const std::filesystem::path wav = work / (sound.name + ".wav");
      writeWav(wav, samples);
      encode(wav, partial);
    }
    // Both names are in the same folder, so this is a plain rename within one file system and
    // replaces an older mp3.
    std::filesystem::rename(partial, mp3);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw;
  }
  const std::scoped_lock guard(lock);
  // Recorded only after the rename. A sound that fails keeps its old entry, so its new fingerprint
  // still differs next time and it is tried again.
  after[sound.name] = print;
  return "built     " + sound.name + std::string(std::max<std::size_t>(1, 26 - sound.name.size()), ' ') +
         describe(samples) + seam;
}

}  // namespace

std::string fingerprint(const Sound& sound, const Stereo& samples) {
  std::uint64_t hash = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
  const auto add = [&](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
  };
  add(kBuilderVersion, std::strlen(kBuilderVersion));
  // The extra byte is the string's closing zero, which separates the settings: "ab", "c" and "a",
  // "bc" would otherwise feed in the same bytes.
  for (const std::string& setting : encoderSettings()) add(setting.data(), setting.size() + 1);
  add(&sound.loop, sizeof sound.loop);
  add(samples.left.data(), samples.left.size() * sizeof(float));
  add(samples.right.data(), samples.right.size() * sizeof(float));
  // Sixteen hex digits, padded with zeros, and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

bool build(const std::vector<Sound>& sounds, const BuildOptions& options, std::ostream& log) {
  std::vector<const Sound*> chosen;
  // An empty `only` is found at position 0 of any name, so it chooses all the sounds.
  for (const Sound& s : sounds)
    if (s.name.find(options.only) != std::string::npos) chosen.push_back(&s);
  if (chosen.empty()) {
    log << "no sound's name contains \"" << options.only << "\"\n";
    return false;
  }
  std::filesystem::create_directories(options.out / "sounds");
  const std::filesystem::path manifestPath = options.out / ".sound-manifest";
  std::vector<std::string> problems;
  const Manifest before = readManifest(manifestPath, problems);
  for (const std::string& problem : problems) log << manifestPath.string() << ": " << problem << '\n';
  // Starting from a copy keeps the entries of sounds that `only` left out of this run.
  Manifest after = before;
  const TemporaryFolder work;

  std::mutex lock;
  std::atomic<std::size_t> next = 0;
  std::vector<std::string> failures;
  const auto worker = [&] {
    // The increment is atomic, so no two workers get the same sound. With three sounds and two
    // workers, indices 0 to 2 are built, and drawing 3 and 4 ends the loops.
    for (std::size_t i; (i = next++) < chosen.size();) {
      const Sound& s = *chosen[i];
      std::string line;
      try {
        line = buildOne(s, options, work.path(), before, after, lock);
      } catch (const std::exception& e) {
        line = "FAILED    " + s.name + ": " + e.what();
        const std::scoped_lock guard(lock);
        failures.push_back(line);
      }
      // The guards in buildOne() and in the handler have been released by now; the mutex is not
      // recursive, so it must not be held twice.
      const std::scoped_lock guard(lock);
      log << line << '\n' << std::flush;
    }
  };
  {
    // Leaving this block joins the threads, so the code after it can read `after` and `failures`
    // without the lock.
    std::vector<std::jthread> pool;
    for (unsigned j = 0; j < std::max(1u, options.jobs); ++j) pool.emplace_back(worker);
  }
  // Saved even when some sounds failed, so the ones that succeeded are not encoded again.
  writeManifest(manifestPath, after);
  if (!failures.empty()) {
    log << failures.size() << " of " << chosen.size() << " sounds failed:\n";
    for (const std::string& failure : failures) log << "  " << failure << '\n';
  }
  return failures.empty();
}

}  // namespace sound
