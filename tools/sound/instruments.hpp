#pragma once
// Sampled instruments: scores written here, played by a synthesiser from a
// General MIDI sound font, at build time. The font's own room and chorus are
// off; rooms are added afterwards with `reverberate`, over the loop's periods.
#include <filesystem>
#include <vector>

#include "signal.hpp"

namespace sound {

// The General MIDI programs the scores use.
enum class Program : int {
  Piano = 0,
  Celesta = 8,
  Glockenspiel = 9,
  MusicBox = 10,
  Vibraphone = 11,
  Marimba = 12,
  TubularBells = 14,
  ReedOrgan = 20,
  NylonGuitar = 24,
  AcousticBass = 32,
  Cello = 42,
  Contrabass = 43,
  Harp = 46,
  Timpani = 47,
  Strings = 48,
  SlowStrings = 49,
  Choir = 52,
  Voices = 53,
  FrenchHorn = 60,
  Clarinet = 71,
  Flute = 73,
  Recorder = 74,
  PanFlute = 75,
  Ocarina = 79,
  WarmPad = 89,
  ChoirPad = 91,
  BowedPad = 92,
  HaloPad = 94,
  SweepPad = 95,
  Crystal = 98,
  Atmosphere = 99,
  Kalimba = 108,
};

struct Note {
  double at;      // seconds into the loop
  double length;  // seconds held before release
  int key;        // MIDI key, 60 middle C
  int velocity;   // 1-127
};

// One instrument's line of a score.
struct Part {
  Program program;
  std::vector<Note> notes;
  double pan = 0.0;  // -1 hard left, 1 hard right
  double gain = 1.0;
};

// MIDI key of a note name such as "A4" (69), "Bb2" or "F#5".
int keyOf(const char* name);

// Where the sound font is read from: the one found when the builder was configured, unless told otherwise.
void useSoundFont(const std::filesystem::path& font);
const std::filesystem::path& soundFont();

// Plays the parts as a loop of `length` seconds: whatever rings past the end
// of the loop wraps into its start. A note may start up to a period before 0,
// and ring up to two periods past the end.
Stereo performLoop(const std::vector<Part>& parts, double length);

}  // namespace sound
