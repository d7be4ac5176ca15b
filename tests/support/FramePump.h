#pragma once
// Waits that count frames of the app's clock, not seconds of the machine's. A frame that
// runs while a reply, a download, a texture load or a Java task is on its way does not
// count: those frames are paced at the director's rate in real time, as on a phone while
// the network answers, so a test that looks at the screen during the wait still sees
// frames, and a busy machine does not use up the wait.
#include <cstddef>
#include <functional>

namespace testsupport {

// Frames of the director's default step (1/60 s) in that many seconds of the app's clock.
constexpr int framesIn(double seconds) {
    return static_cast<int>(seconds * 60.0 + 0.5);
}

// Runs frames until done() holds, at most maxFrames counted ones (frames during other
// threads' work are not counted; a minute of them at most). done() is asked before each
// frame and, while other threads work, every millisecond between frames. False when it
// never held.
bool runFramesUntil(const std::function<bool()>& done, int maxFrames);

// Runs frames until n of them have counted.
void runFrames(int n);

// Another kind of work a frame waits for: its count of unfinished items (the layers
// above the engine add theirs, at static construction).
bool addBackgroundWork(std::size_t (*unfinished)());

} // namespace testsupport
