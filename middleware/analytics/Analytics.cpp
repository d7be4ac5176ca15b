/*
 * Records the calls made to it, in call order, in one list behind one mutex, and told() hands that
 * list out as a copy. Events are the one kind that is filtered: they need an earlier start, and a
 * transaction id not seen since the last reset.
 */
#include "middleware/analytics/Analytics.h"

#include <mutex>
#include <set>

#include "middleware/core/Report.h"

namespace middleware::analytics {
namespace {

struct State {
    std::mutex mutex;
    bool started = false;
    int trackingStatus = 0;
    std::set<std::string> transactions;
    std::vector<Told> told;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void start(const std::string& appToken, const std::string& environment) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().started = true;
    state().told.push_back({"start", appToken, environment, {}});
}

void pause() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().told.push_back({"pause", {}, {}, {}});
}

void resume() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().told.push_back({"resume", {}, {}, {}});
}

void track(const Event& event) {
    bool started = false;
    {
        // The check and the push share one lock, so a start or reset on another thread cannot fall
        // between them. An id is remembered only once started, so an event dropped too early can
        // be sent again.
        std::lock_guard<std::mutex> lock(state().mutex);
        started = state().started;
        if (started) {
            // A second event with id T1 fails the insert and is dropped without a report; events
            // without an id skip the check.
            if (!event.transactionId.empty() && !state().transactions.insert(event.transactionId).second)
                return; // that transaction was counted already
            state().told.push_back({"event", {}, {}, event});
        }
    }
    if (!started)
        report(Severity::Warning, "W7001", "analytics: event \"%s\" before start, dropped",
               event.token.c_str());
}

void requestTrackingAuthorization(void (*callback)(int status)) {
    int status = 0;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().told.push_back({"tracking", {}, {}, {}});
        status = state().trackingStatus;
    }
    // Called with the lock released, so the callback may call these functions itself.
    if (callback) callback(status);
}

std::vector<Told> told() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().told;
}

void setTrackingAuthorizationStatus(int status) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().trackingStatus = status;
}

void reset() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().started = false;
    state().trackingStatus = 0;
    state().transactions.clear();
    state().told.clear();
}

} // namespace middleware::analytics
