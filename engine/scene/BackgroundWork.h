#pragma once
// What a stepped run (the host's fast frames, a test's frames) waits for, so that its frames
// come out the same on a busy machine as on a quiet one: work on other threads whose result
// the main thread is handed.
#include <cstddef>

namespace engine::background {

// The short, local work runs to its end: the Java side's tasks and the writer thread's jobs.
void finishLocalWork();
// Whether something is on its way on another thread (a reply, a download, an image loading,
// or `more` items the caller counts itself) and none of it has reached the main thread's
// queue yet.
bool awaitingOtherThreads(std::size_t more = 0);

} // namespace engine::background
