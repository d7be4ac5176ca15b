/*
 * Makes the thread that calls the handler wait on a condition variable until release() or the time
 * limit. A release is permanent, so later requests are answered at once.
 */
#include "tests/support/HeldReply.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace fixture {

struct HeldReply::State {
    std::string body;
    std::chrono::milliseconds limit;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
};

HeldReply::HeldReply(std::string body, std::chrono::milliseconds limit) : _state(std::make_shared<State>()) {
    _state->body = std::move(body);
    _state->limit = limit;
}

HeldReply::~HeldReply() {
    release();
}

FixtureServer::Handler HeldReply::handler() const {
    return [state = _state](const RecordedRequest&) -> std::optional<Reply> {
        std::unique_lock<std::mutex> lock(state->mutex);
        state->released.wait_for(lock, state->limit, [&] { return state->isReleased; });
        return Reply::json(state->body);
    };
}

void HeldReply::release() {
    {
        // Setting the flag under the mutex keeps a waiter from missing the notify between testing
        // the flag and going to sleep.
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->isReleased = true;
    }
    _state->released.notify_all();
}

} // namespace fixture
