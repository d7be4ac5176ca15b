#pragma once
// Where the player stands in the tutorials: the forced first-run tutorial (from the
// account row) and the section tutorials of single screens.
#include <map>
#include <set>
#include <utility>

class ConfigTutorialState {
public:
    static ConfigTutorialState* getInstance();
    static void destroyInstance();

    // The account row's "registerStatus" is other than 0.
    bool isForceTutorialFinished() const;

    // Section tutorials, by the screen's scene type and option, or by tutorial id.
    bool isSectionTutorialFinished(int sceneType, int option) const;
    bool isSectionTutorialFinished(int tutorialId) const;
    // Filled from the tutorial replies.
    void setSectionTutorialFinished(int sceneType, int option, bool finished);
    void setSectionTutorialFinished(int tutorialId, bool finished);

private:
    ConfigTutorialState() = default;
    std::set<std::pair<int, int>> m_finishedByScene;
    std::set<int> m_finishedById;
};
