#pragma once
// Every sound of the game, each a function that synthesises it.
#include <functional>
#include <string>
#include <vector>

#include "signal.hpp"

namespace sound {

struct Sound {
  std::string name;  // the file is sounds/<name>.mp3
  std::function<Stereo()> render;
  bool loop = false;  // rendered as one exact period, to be played round and round
  bool clue = false;  // a level's own clue, which the level plays round and round: longer than an effect
};

std::vector<Sound> catalogue();

// The effects' common last step: no offset, silent edges, and the peak placed
// at `peakDecibels`.
Stereo finished(Stereo sound, double peakDecibels = -6.0);

// The parts of the catalogue, each defined in its own file.
std::vector<Sound> buttonSounds();
std::vector<Sound> signalSounds();
Sound introMusic();
Sound saturnLoop();
Sound karmaLoop();
Sound glitchLoop();
Sound binauralLoop();
Sound uranusLoop();
Sound beepsLoop();
Sound ambientLoop();
Sound messagesLoop();
Sound noiseLoop();

}  // namespace sound
