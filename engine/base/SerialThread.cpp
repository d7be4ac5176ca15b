/*
 * Feeds one worker thread from a queue: post() appends a task and starts the thread if needed,
 * run() takes tasks from the front and executes them with the mutex released, and stop() lets the
 * queue drain before joining. The mutex guards the queue, the thread handle and the counters;
 * _wake signals work or a stop, _done a finished task.
 */
#include "engine/base/SerialThread.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine {

void SerialThread::post(std::unique_ptr<Task> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(_mutex);
    startLocked();
    _tasks.push_back(std::move(task));
    ++_posted;
    _wake.notify_one();
}

void SerialThread::waitForQueued() {
    std::unique_lock<std::mutex> lock(_mutex);
    if (onThreadLocked()) return;
    // Tasks finish in posting order, so a count is enough: with 5 posted and 3 finished the wait
    // ends at 5, even if _posted has reached 7 by then.
    const std::uint64_t ticket = _posted;
    _done.wait(lock, [this, ticket] { return _finished >= ticket; });
}

void SerialThread::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(_mutex);
    if (onThreadLocked()) return;
    _done.wait(lock, [this] { return _finished == _posted; });
}

bool SerialThread::isCurrent() {
    std::lock_guard<std::mutex> lock(_mutex);
    return onThreadLocked();
}

std::thread::id SerialThread::id() {
    std::lock_guard<std::mutex> lock(_mutex);
    startLocked();
    return _id;
}

void SerialThread::stop() {
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_thread.joinable() || onThreadLocked()) return;
        _stopping = true;
        _wake.notify_one();
        // Moved out so that the join happens without the mutex, which run() needs to finish the
        // queue.
        thread = std::move(_thread);
    }
    thread.join();
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = false;
    _id = {};
    // A post made while the old thread was ending found it still running.
    if (!_tasks.empty()) startLocked();
}

void SerialThread::startLocked() {
    // While stopping, the old thread still runs what is queued.
    if (_thread.joinable() || _stopping) return;
    _thread = std::thread([this] { run(); });
    _id = _thread.get_id();
}

void SerialThread::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return !_tasks.empty() || _stopping; });
        if (_tasks.empty()) break; // stopping, and everything queued has run
        std::unique_ptr<Task> task = std::move(_tasks.front());
        _tasks.pop_front();
        lock.unlock();
        runOne(*task);
        // What the task holds goes here, not on the thread that queued it.
        task.reset();
        lock.lock();
        // Counted only after the task is destroyed, so a waiter also knows that what it held is
        // gone.
        ++_finished;
        _done.notify_all();
    }
}

void SerialThread::runOne(Task& task) {
    try {
        task.run();
    } catch (const std::exception& e) {
        log(LogLevel::Error, "%s: uncaught exception: %s", _name, e.what());
    } catch (...) {
        log(LogLevel::Error, "%s: uncaught exception", _name);
    }
}

} // namespace engine
