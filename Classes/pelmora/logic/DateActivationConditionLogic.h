#pragma once
// Whether a date window of the date-activation table admits a moment.
class DateActivationConditionLogic {
public:
    // The moment lies in [startDate, endDate), on a flagged local weekday and, when
    // the daily window's start and end differ, inside that window.
    static bool isActive(int dateActivationId, long unixTime);
};
