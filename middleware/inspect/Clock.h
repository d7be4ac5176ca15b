#pragma once
// The time source of the sound and movie libraries. By default a steady real-time clock;
// tests install a manual one so that lifetimes and frame timing need no sleeping.
#include <functional>

namespace middleware {

// Seconds on any monotonic origin.
using TimeSource = std::function<double()>;

void setTimeSource(TimeSource source);
void resetTimeSource();

// A clock that only moves when told to; installs itself while it lives.
class ManualClock {
public:
    explicit ManualClock(double start = 0.0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(double seconds);
    void set(double seconds);
    double value() const;

private:
    struct State;
    State* _state;
};

} // namespace middleware
