#pragma once
// Where the player stands in the tutorials: the forced first-run tutorial (from the
// account row) and the section tutorials of single screens (the player's progress rows).
// Every answer is read afresh from the tables, so it follows each tutorial reply.
#include "Classes/zelklib/network/ConfigBase.h"

// Tutorial ids, the numbers of the tutorial tables: 1 to 10 the check points of the
// first-run tutorial, 101 and up the section tutorials.
enum TutorialId : int {
    TUTORIAL_NONE = 0,
    TUTORIAL_FORCE_LAST_CHECK_POINT = 10,
    TUTORIAL_SECTION_FIRST = 101,
};

class ConfigTutorialState : public ConfigBase {
public:
    // Which of a screen's section tutorials is meant; 0 is the screen's default.
    enum TutorialOptionCode : int {
        TUTORIAL_OPTION_0 = 0,
        TUTORIAL_OPTION_1 = 1,
        TUTORIAL_OPTION_2 = 2,
        TUTORIAL_OPTION_3 = 3,
    };
    // Progress row values.
    static constexpr int kStatusStarted = 0;
    static constexpr int kStatusFinished = 1;

    static ConfigTutorialState* getInstance();
    static void destroyInstance();

    // The account row's "registerStatus" is other than 0.
    bool isForceTutorialFinished() const;

    // A progress row exists with status 1. The scene forms map the screen first.
    bool isSectionTutorialFinished(int sceneType, int option) const;
    bool isSectionTutorialFinished(int tutorialId) const;
    bool isSectionTutorialFinished(TutorialId tutorialId) const;
    // No progress row, or a row whose status is not 0 (started and not finished).
    bool notStartedSectionTutorial(TutorialId tutorialId) const;
    bool notStartedSectionTutorial(int sceneType, int option) const;
    // The forced tutorial is over and the screen's section tutorial is not finished.
    bool checkShowSectionTutorial(int sceneType, int option) const;

    // The section tutorial of a screen and option; TUTORIAL_NONE for pairs without one.
    static TutorialId getTutorialIdBySceneType(int sceneType, int option);

    // Never true in the released client: the setter turns it off whatever it is given.
    bool isDebug() const { return isDebugMode; }
    void setDebugMode(bool) { isDebugMode = false; }
    bool checkShowAllSkipButton() const { return !isForceTutorialFinished() && isDebugMode; }

    // A state object: nothing is read from a reply and nothing sent.
    ~ConfigTutorialState() override = default;
    void setup(const engine::ValueMap&) override {}
    engine::ValueMap putBack() override { return {}; }

private:
    ConfigTutorialState() = default;

    bool isDebugMode = false;
};
