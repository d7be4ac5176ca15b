#pragma once
// One thread for file writes that need not hold up a frame: jobs run one at a time, in the
// order they were queued, each to its end. Whoever reads, replaces or removes what a queued
// job writes calls waitUntilDone first; the file layer and the engine's shutdown do too.
#include <utility>

#include "engine/base/SerialThread.h"

namespace engine {

class BackgroundWriter {
public:
    // Any callable, moved in: what it captures is freed on the writer thread. The thread
    // starts on first use.
    template <class F> static void post(F&& job) { thread().post(std::forward<F>(job)); }
    // Returns once every job queued before the call has finished. On the writer thread
    // itself it returns at once (it would wait for itself).
    static void waitUntilDone();
    static bool isCurrentThread();
    // Runs what is queued, then stops the thread; a later post starts a new one.
    static void shutdown();

private:
    static SerialThread& thread();
};

} // namespace engine
