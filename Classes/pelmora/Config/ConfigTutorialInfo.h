#pragma once
// The first-run tutorial's state: which step is on screen and where skipping leads.

class ConfigTutorialInfo {
public:
    static ConfigTutorialInfo* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    // Whether the step on screen may be skipped; never before the first step.
    bool isNowSceneSkipEnable();
    // Moves the current step past the steps that skipping passes over.
    void skipTutorialIndex();
    // Resumes at the step of a reached check point (the account's "tutorial" state);
    // an unknown check point starts from the first step.
    bool setNextTutorialIndexByState(int checkPoint);
    int getTutorialIndex() const { return m_tutorialIndex; }
    bool isResumedFromCheckPoint() const { return m_resumedFromCheckPoint; }

private:
    int m_tutorialIndex = 0;
    bool m_resumedFromCheckPoint = false;
};
