#pragma once
// A plain room: eight delay lines fed back through a Hadamard mix, each line
// darkened a little on every pass, the way air and walls swallow treble.
#include "signal.hpp"

namespace sound {

struct Room {
  double decay = 1.2;       // seconds for the tail to fall by 60 dB
  double size = 1.0;        // scales the delay lines: 1 is a small room
  double damping = 6000.0;  // hertz above which each pass loses treble
  double predelay = 0.01;   // seconds before the first reflection
};

// The room's answer alone (no dry sound), as long as the input.
Stereo reverberate(const Stereo& dry, const Room& room);

// The sound with `wet` of its room mixed in, lengthened so that the tail
// rings out, and faded at its end.
Stereo inRoom(const Stereo& dry, const Room& room, double wet);

}  // namespace sound
