#pragma once
// The hideout's first-visit section tutorials.
class HideoutTutorialWork {
public:
    HideoutTutorialWork() = delete;
    // The first of the first-visit tutorials that is not finished; 0 when none.
    static int getTutorialIdAtFirstTransition();
    static bool isFinishedTutorialAtFirstTransition();
    // Starts the hideout's opening story when it is still unread; false when nothing started.
    // Built beside the story screen it opens (Scene/scenario/HideoutTutorialStory.cpp).
    static bool tryPlayFirstTransitionStory();
};
