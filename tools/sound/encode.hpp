#pragma once
// Encoding to MP3 with the `lame` command, and decoding back to check a loop.
#include <filesystem>
#include <string>
#include <vector>

#include "signal.hpp"

namespace sound {

// The encoder's settings; part of every sound's fingerprint, so that
// changing them rebuilds everything.
const std::vector<std::string>& encoderSettings();

// Encodes a WAV file. Throws with a clear message when lame is missing or fails.
void encode(const std::filesystem::path& wav, const std::filesystem::path& mp3);

// Encodes one period of a loop so that it wraps cleanly: the encoder is given
// the loop's own end before it and its own start after it, and the info tag's
// delay and padding are then widened to cover them. A gapless decoder thus
// plays exactly the period, each edge encoded in its true surroundings.
void encodeLoop(const Stereo& period, const std::filesystem::path& workDir, const std::filesystem::path& mp3);

// Decodes an MP3 file as a gapless player does. Throws on a damaged file.
Stereo decode(const std::filesystem::path& mp3);

// Runs a program with arguments (no shell) and waits for it; throws unless it
// exits with status 0.
void run(const std::vector<std::string>& command);

}  // namespace sound
