#pragma once
// Our stand-in of a mobile analytics service: it is started with an app token and an
// environment, told when the app pauses and resumes, and sent events by token (with an
// optional revenue and a transaction id the service keeps each one of only once). Nothing
// leaves the machine; what it was told is kept for tests and the host.
#include <string>
#include <vector>

namespace middleware::analytics {

struct Event {
    std::string token;
    bool hasRevenue = false;
    double revenue = 0;
    std::string currency;
    // Non-empty: the service keeps only the first event of each id, as a real one would.
    std::string transactionId;
};

void start(const std::string& appToken, const std::string& environment);
void pause();
void resume();
// Ignored (logged) before start.
void track(const Event& event);
// Answers at once with the status set by setTrackingAuthorizationStatus (0 until then).
void requestTrackingAuthorization(void (*callback)(int status));

// --- what it was told ---
struct Told {
    std::string what; // "start", "pause", "resume", "event", "tracking"
    std::string appToken, environment;
    Event event;
};
std::vector<Told> told();
void setTrackingAuthorizationStatus(int status);
// Back to never started, nothing told (tests).
void reset();

} // namespace middleware::analytics
