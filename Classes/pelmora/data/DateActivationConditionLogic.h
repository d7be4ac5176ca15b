#pragma once
// Whether a moment lies in the period, the daily window and the weekdays of a date
// window row, and how long it stays open. Days and times of day are local.
// Main thread only.

class DateActivationConditionLogic {
public:
    static bool isActive(int dateActivationId, long time);
    // Seconds until the period ends (negative after it).
    static long getSpanRemainTime(int dateActivationId, long time);
    // Seconds left in the daily window of time's local day (negative after it).
    static long getPartRemainTime(int dateActivationId, long time);
    // Seconds of [from, to) inside the daily window on active weekdays.
    static long calcIntersection(int dateActivationId, long from, long to);
};
