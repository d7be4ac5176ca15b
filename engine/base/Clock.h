#pragma once
// The one clock the app reads. On a phone it is the wall clock; a stepped run (the
// headless host's --fast mode, a test that drives frames) makes it follow the
// director instead: it starts at a given time and every frame moves it on by the
// frame's step, so a 10 s wait costs 300 frames at 30 fps, not 10 real seconds, and
// a run does not depend on how busy the machine is.
#include <cstdint>

namespace engine::clock {

// Seconds since the epoch, with the fraction.
double now();
// Whole milliseconds since the epoch.
std::int64_t nowMilliseconds();

// Follows the frames from now on, starting at startEpochSeconds (<= 0: the wall
// clock's current second).
void useSteppedTime(double startEpochSeconds = 0);
// Back to the wall clock (tests call this when they end).
void useWallTime();
bool isStepped();

// Moves a stepped clock on; the director calls it once a frame with the frame's
// step. Does nothing on the wall clock.
void advance(double seconds);

// The seed for the app's random numbers: fixed in a stepped run, so that two runs
// of one journey draw the same numbers; the wall time otherwise.
unsigned randomSeed();

} // namespace engine::clock
