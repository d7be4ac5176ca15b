#pragma once
// Rules of the plan events that the quest screens ask: whether the player's bonus hours of
// an event are running.
class MPlanEvent;

class PlanEventLogic {
public:
    // The event takes chosen bonus hours and one of the player's two periods holds now.
    static bool isBonusTimeNow(const MPlanEvent& event);
};
