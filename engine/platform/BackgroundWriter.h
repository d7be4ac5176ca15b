#pragma once
// One thread for file writes that need not hold up a frame: jobs run one at a time, in the
// order they were queued, each to its end. Whoever reads, replaces or removes what a queued
// job writes calls waitUntilDone first; the file layer and the engine's shutdown do too.
#include <memory>
#include <utility>

namespace engine {

class BackgroundWriter {
public:
    class Job {
    public:
        virtual ~Job() = default;
        virtual void run() = 0;
    };

    // Queues the job (owned from here on); the thread starts on first use.
    static void post(std::unique_ptr<Job> job);
    // Any callable, moved in: what it captures is freed on the writer thread.
    template <class F> static void post(F&& job) {
        post(std::unique_ptr<Job>(new JobOf<std::decay_t<F>>(std::forward<F>(job))));
    }
    // Returns once every job queued before the call has finished. On the writer thread
    // itself it returns at once (it would wait for itself).
    static void waitUntilDone();
    static bool isCurrentThread();
    // Runs what is queued, then stops the thread; a later post starts a new one.
    static void shutdown();

private:
    template <class F> class JobOf final : public Job {
    public:
        explicit JobOf(F&& f) : _f(std::move(f)) {}
        explicit JobOf(const F& f) : _f(f) {}
        void run() override { _f(); }

    private:
        F _f;
    };
};

} // namespace engine
