#pragma once
// The app's clock (engine/base/Clock.h), for measuring waits and durations.
class TimeUtil {
public:
    // Seconds since the epoch, with microseconds as the fraction.
    static double getTime();
    // Milliseconds since the epoch, with fractions.
    static double getMSecTime();
};
