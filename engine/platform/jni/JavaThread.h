#pragma once
// The "Java" thread: where the Java side's own work runs (SDK results, events it
// raises, answers of dialogs). Tasks run one at a time in the order they were posted,
// each inside its own local frame, so native entries really are called from a thread
// that is not the engine's.
#include <functional>
#include <thread>

namespace engine {

class JavaThread {
public:
    // Starts the thread on first use.
    static void post(std::function<void()> task);
    // Blocks until every task posted so far has run (tests use it between frames).
    static void waitUntilIdle();
    static bool isCurrentThread();
    // The thread's id; starts the thread when it is not running.
    static std::thread::id threadId();
    // Runs what is queued, then stops the thread; a later post starts a new one.
    static void shutdown();
};

} // namespace engine
