#include "engine/platform/BackgroundWriter.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"

namespace engine {
namespace {

class Worker {
public:
    ~Worker() { stop(); }

    void post(std::unique_ptr<BackgroundWriter::Job> job) {
        std::lock_guard<std::mutex> lock(_mutex);
        startLocked();
        _jobs.push_back(std::move(job));
        ++_posted;
        _wake.notify_one();
    }

    void waitUntilDone() {
        std::unique_lock<std::mutex> lock(_mutex);
        if (_thread.joinable() && std::this_thread::get_id() == _id) return;
        const std::uint64_t ticket = _posted;
        _doneCv.wait(lock, [this, ticket] { return _finished >= ticket; });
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
        // A post made while the old thread was ending found it still running.
        if (!_jobs.empty()) startLocked();
    }

private:
    void startLocked() {
        if (_thread.joinable() || _stopping) return;
        _thread = std::thread([this] { run(); });
        _id = _thread.get_id();
    }

    void run() {
        std::unique_lock<std::mutex> lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return !_jobs.empty() || _stopping; });
            if (_jobs.empty()) break; // stopping, and everything queued has run
            std::unique_ptr<BackgroundWriter::Job> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            runOne(*job);
            // What the job holds goes here, not on the thread that queued it.
            job.reset();
            lock.lock();
            ++_finished;
            _doneCv.notify_all();
        }
    }

    static void runOne(BackgroundWriter::Job& job) {
        try {
            job.run();
        } catch (const std::exception& e) {
            log(LogLevel::Error, "BackgroundWriter: a write failed: %s", e.what());
        } catch (...) {
            log(LogLevel::Error, "BackgroundWriter: a write failed");
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _doneCv;
    std::deque<std::unique_ptr<BackgroundWriter::Job>> _jobs;
    std::thread _thread;
    std::thread::id _id;
    // Jobs queued and jobs finished since the start: a wait is for its own ticket only.
    std::uint64_t _posted = 0;
    std::uint64_t _finished = 0;
    bool _stopping = false;
};

Worker& worker() {
    static Worker w;
    return w;
}

} // namespace

void BackgroundWriter::post(std::unique_ptr<Job> job) {
    if (job) worker().post(std::move(job));
}

void BackgroundWriter::waitUntilDone() {
    worker().waitUntilDone();
}

bool BackgroundWriter::isCurrentThread() {
    return worker().isCurrent();
}

void BackgroundWriter::shutdown() {
    worker().stop();
}

} // namespace engine
