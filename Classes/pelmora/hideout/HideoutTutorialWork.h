#pragma once
// The hideout's first-visit section tutorials.
class HideoutTutorialWork {
public:
    HideoutTutorialWork() = delete;
    // The first of the first-visit tutorials that is not finished; 0 when none.
    static int getTutorialIdAtFirstTransition();
    static bool isFinishedTutorialAtFirstTransition();
};
