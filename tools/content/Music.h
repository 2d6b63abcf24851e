// Music and sound effects: each "res/**/x.notes" becomes "x.mp3".
//
//   tempo 96                    beats a minute
//   loop                        what rings on past the end is laid over the beginning
//   voice flute 0.5 -0.3        begins a voice: its instrument, its loudness, and left to right
//   A4 C5:0.5 r C4+E4+G4:2 |    notes, rests and chords; a length in beats holds until the next
//
// The instruments are flute, harp, bell, strings, horn, bass, kick, snare and hat. A voice that is
// shorter than the longest repeats. "|" is for the eye, and "#" at a line's start for comments.
#pragma once

#include "content/Plan.h"

namespace zumel::content {

void planMusic(Plan& plan);

}  // namespace zumel::content
