#include "instruments.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

std::filesystem::path& fontPath() {
  static std::filesystem::path path = QV_SOUND_FONT;
  return path;
}

// What the synthesiser is told, in the order it is told it.
struct Event {
  std::size_t frame;
  int channel;
  int key;
  int velocity;  // 0 releases
};

void quietLog(int, const char*, void*) {}

struct Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  ~Synth() {
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

std::unique_ptr<Synth> openSynth() {
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, quietLog, nullptr);
  });
  auto s = std::make_unique<Synth>();
  s->settings = new_fluid_settings();
  fluid_settings_setnum(s->settings, "synth.sample-rate", kRate);
  fluid_settings_setint(s->settings, "synth.reverb.active", 0);
  fluid_settings_setint(s->settings, "synth.chorus.active", 0);
  fluid_settings_setint(s->settings, "synth.cpu-cores", 1);
  fluid_settings_setint(s->settings, "synth.polyphony", 512);
  fluid_settings_setint(s->settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setnum(s->settings, "synth.gain", 0.5);
  s->synth = new_fluid_synth(s->settings);
  if (!s->synth) throw std::runtime_error("cannot start the synthesiser");
  const std::filesystem::path& font = soundFont();
  if (font.empty()) throw std::runtime_error("no sound font chosen");
  if (fluid_synth_sfload(s->synth, font.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error("cannot read the sound font " + font.string());
  return s;
}

constexpr std::size_t kChannels = 15;  // all but the drums'

int channelOf(std::size_t part) { return part < 9 ? int(part) : int(part) + 1; }

// Renders the events, in order, into `frames` frames, on one synthesiser
// with a channel for each part.
Stereo render(const std::vector<Part>& parts, std::vector<Event> events, std::size_t frames) {
  const auto s = openSynth();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const int channel = channelOf(i);
    fluid_synth_program_change(s->synth, channel, static_cast<int>(parts[i].program));
    fluid_synth_cc(s->synth, channel, 7, 127);
    fluid_synth_cc(s->synth, channel, 10, std::clamp(int(std::lround(64.0 + 63.0 * parts[i].pan)), 0, 127));
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.velocity < b.velocity;  // a release before a new strike
  });
  Stereo out(frames);
  std::size_t done = 0;
  const auto until = [&](std::size_t frame) {
    frame = std::min(frame, frames);
    while (done < frame) {
      const int block = static_cast<int>(std::min<std::size_t>(frame - done, 4096));
      fluid_synth_write_float(s->synth, block, out.left.data() + done, 0, 1, out.right.data() + done, 0, 1);
      done += block;
    }
  };
  for (const Event& e : events) {
    until(e.frame);
    if (e.velocity > 0) fluid_synth_noteon(s->synth, e.channel, e.key, e.velocity);
    else fluid_synth_noteoff(s->synth, e.channel, e.key);
  }
  until(frames);
  return out;
}

// Adds a part's notes, shifted by `shift` seconds, as events; nothing before frame 0.
void addEvents(std::vector<Event>& events, const std::vector<Part>& parts, double shift) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const int channel = channelOf(i);
    for (const Note& n : parts[i].notes) {
      const double start = n.at + shift;
      if (start < 0.0) throw std::logic_error("a note starts before the performance");
      const int v = std::clamp(int(std::lround(n.velocity * parts[i].gain)), 1, 127);
      events.push_back({framesOf(start), channel, n.key, v});
      events.push_back({framesOf(start + n.length), channel, n.key, 0});
    }
  }
}

// Plays the parts, as many as the synthesiser has channels at a time, and mixes them.
Stereo play(const std::vector<Part>& parts, std::size_t frames,
            const std::function<void(std::vector<Event>&, const std::vector<Part>&)>& schedule) {
  Stereo out(frames);
  for (std::size_t first = 0; first < parts.size(); first += kChannels) {
    const std::vector<Part> group(
        parts.begin() + static_cast<std::ptrdiff_t>(first),
        parts.begin() + static_cast<std::ptrdiff_t>(std::min(parts.size(), first + kChannels)));
    std::vector<Event> events;
    schedule(events, group);
    mix(out, render(group, std::move(events), frames));
  }
  return out;
}

}  // namespace

int keyOf(const char* name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') throw std::invalid_argument(std::string("not a note: ") + name);
  int key = kSteps[letter - 'A'];
  const char* rest = name + 1;
  for (; *rest == '#' || *rest == 'b'; ++rest) key += *rest == '#' ? 1 : -1;
  if (!std::isdigit(static_cast<unsigned char>(*rest))) throw std::invalid_argument(std::string("not a note: ") + name);
  return key + 12 * (std::stoi(rest) + 1);
}

void useSoundFont(const std::filesystem::path& font) { fontPath() = font; }
const std::filesystem::path& soundFont() { return fontPath(); }

Stereo performLoop(const std::vector<Part>& parts, double length) {
  // The score is played once, a period late so that notes may lead in from
  // before the start, with two more periods for every tail to ring out; then
  // the whole performance is folded onto one period. Whatever sounds past the
  // end lands on the start, so the loop is the score played round and round.
  // (Folding rather than playing the score three times keeps it exact: the
  // synthesiser starts notes on a grid of its own, which a period need not fit.)
  const std::size_t n = framesOf(length);
  const Stereo played = play(parts, 3 * n, [&](std::vector<Event>& events, const std::vector<Part>& group) {
    addEvents(events, group, length);
  });
  Stereo loop(n);
  for (std::size_t i = 0; i < played.frames(); ++i) {
    loop.left[i % n] += played.left[i];
    loop.right[i % n] += played.right[i];
  }
  return loop;
}

}  // namespace sound
