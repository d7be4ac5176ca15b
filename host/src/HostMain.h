#pragma once

#include <functional>

namespace host {

// Called by hostMain after each frame of a journey and the host's own work on it (the
// journey's step included), with the frames run so far and the screen on display (-1 before
// the first): benches time frames through it.
using FrameObserver = std::function<void(long frame, int screenType)>;
void setFrameObserver(FrameObserver observer);

// Parses the command line, launches the application delegate, runs frames and exits.
int hostMain(int argc, char** argv);

} // namespace host
