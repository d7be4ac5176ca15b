#pragma once
// A thread of its own for work that must not run on the caller's: tasks run one at a time,
// in the order they were queued, each to its end, and what a task holds is freed there.
// The thread starts on first use; a stop runs what is queued first, and a later post
// starts a new one.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {

class SerialThread {
public:
    class Task {
    public:
        virtual ~Task() = default;
        virtual void run() = 0;
    };

    // name opens the log line of a task that throws.
    explicit SerialThread(const char* name) : _name(name) {}
    ~SerialThread() { stop(); }
    SerialThread(const SerialThread&) = delete;
    SerialThread& operator=(const SerialThread&) = delete;

    void post(std::unique_ptr<Task> task);
    // Any callable, moved in (it may hold what only moves).
    template <class F> void post(F&& f) {
        post(std::unique_ptr<Task>(new TaskOf<std::decay_t<F>>(std::forward<F>(f))));
    }
    // Returns once every task queued before the call has finished.
    void waitForQueued();
    // Returns once nothing is queued or running, tasks queued meanwhile included.
    void waitUntilIdle();
    // Both waits return at once on the thread itself, which would wait for itself.
    bool isCurrent();
    // The thread's id; starts the thread when it is not running.
    std::thread::id id();
    void stop();

private:
    template <class F> class TaskOf final : public Task {
    public:
        explicit TaskOf(F&& f) : _f(std::move(f)) {}
        explicit TaskOf(const F& f) : _f(f) {}
        void run() override { _f(); }

    private:
        F _f;
    };

    void startLocked();
    void run();
    void runOne(Task& task);
    bool onThreadLocked() const { return _thread.joinable() && std::this_thread::get_id() == _id; }

    const char* _name;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<std::unique_ptr<Task>> _tasks;
    std::thread _thread;
    std::thread::id _id;
    // Tasks queued and tasks finished since the start: a wait is for its own ticket.
    std::uint64_t _posted = 0;
    std::uint64_t _finished = 0;
    bool _stopping = false;
};

} // namespace engine
