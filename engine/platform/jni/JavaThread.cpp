#include "engine/platform/jni/JavaThread.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/jni/JniTypes.h"

namespace engine {
namespace {

class Worker {
public:
    ~Worker() { stop(); }

    void post(std::function<void()> task) {
        std::lock_guard<std::mutex> lock(_mutex);
        startLocked();
        _tasks.push_back(std::move(task));
        _wake.notify_one();
    }

    void waitUntilIdle() {
        std::unique_lock<std::mutex> lock(_mutex);
        if (std::this_thread::get_id() == _id) return; // would wait for itself
        _idle.wait(lock, [this] { return _tasks.empty() && !_busy; });
    }

    std::thread::id id() {
        std::lock_guard<std::mutex> lock(_mutex);
        startLocked();
        return _id;
    }

    bool isCurrent() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _thread.joinable() && std::this_thread::get_id() == _id;
    }

    void stop() {
        std::thread thread;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (!_thread.joinable() || std::this_thread::get_id() == _id) return;
            _stopping = true;
            _wake.notify_one();
            thread = std::move(_thread);
        }
        thread.join();
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = false;
        _id = {};
    }

private:
    void startLocked() {
        // While stopping, the old thread still runs what is queued.
        if (_thread.joinable() || _stopping) return;
        _thread = std::thread([this] { run(); });
        _id = _thread.get_id();
    }

    void run() {
        std::unique_lock<std::mutex> lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return !_tasks.empty() || _stopping; });
            if (_tasks.empty()) break; // stopping, and everything queued has run
            std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            _busy = true;
            lock.unlock();
            runOne(task);
            lock.lock();
            _busy = false;
            if (_tasks.empty()) _idle.notify_all();
        }
        _idle.notify_all();
    }

    static void runOne(const std::function<void()>& task) {
        // Locals a task makes (strings handed to native entries) go when it ends.
        JniLocalFrame frame;
        try {
            task();
        } catch (const std::exception& e) {
            log(LogLevel::Error, "Java thread: uncaught exception: %s", e.what());
        } catch (...) {
            log(LogLevel::Error, "Java thread: uncaught exception");
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _tasks;
    std::thread _thread;
    std::thread::id _id;
    bool _busy = false;
    bool _stopping = false;
};

Worker& worker() {
    static Worker w;
    return w;
}

} // namespace

void JavaThread::post(std::function<void()> task) {
    if (task) worker().post(std::move(task));
}
void JavaThread::waitUntilIdle() {
    worker().waitUntilIdle();
}
bool JavaThread::isCurrentThread() {
    return worker().isCurrent();
}
std::thread::id JavaThread::threadId() {
    return worker().id();
}
void JavaThread::shutdown() {
    worker().stop();
}

} // namespace engine
