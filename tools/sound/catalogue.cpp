/*
 * Gathers the sounds into one list and gives effects their shared finishing step.
 */
#include "catalogue.hpp"

#include "filter.hpp"

namespace sound {

Stereo finished(Stereo sound, double peakDecibels) {
  blockDc(sound);
  fadeEdges(sound, 0.0015, 0.012);
  // Last, because removing the offset and fading the edges can both change the peak.
  normalisePeak(sound, peakDecibels);
  return sound;
}

std::vector<Sound> catalogue() {
  std::vector<Sound> all{
      introMusic(), saturnLoop(), karmaLoop(),   glitchLoop(),   binauralLoop(),
      uranusLoop(), beepsLoop(),  ambientLoop(), messagesLoop(), noiseLoop(),
  };
  for (auto part : {buttonSounds(), signalSounds()}) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace sound
