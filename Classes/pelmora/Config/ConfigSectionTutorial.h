#pragma once
// "tutorial/exec/start" and "tutorial/exec/finish": tells the game server that a section
// tutorial (or a check point of the first-run tutorial) has started or finished; the
// replies update the player's progress rows and the account's tutorial column.
// Screens send through the shared instance; the request goes 0.1 s after the call,
// scheduled on the screen, and its reply reaches the screen's eventConnectionEnd.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/zelklib/network/ConfigBase.h"

class PelmoraCoreLayer;
namespace engine {
class Node;
}
namespace testsupport {
struct TestAccess;
}

class ConfigSectionTutorial : public ConfigBase {
public:
    static const std::string& kStartPath;   // "tutorial/exec/start"
    static const std::string& kFinishPath;  // "tutorial/exec/finish"
    static const std::string& kSkipAllPath; // "sandbox/debug-tool/skipTutorialAll"

    static ConfigSectionTutorial* getInstance();
    static void destroyInstance();
    // Screens going away: drops the shared instance's delegate when it is that screen.
    static void clearDelegate(INetworkManager* delegate);

    // Also tells the login manager where the player is: a check point of the first-run
    // tutorial (10 or less) marks it under way, a section tutorial (above 10) that it is over.
    void setTutorialId(int id);
    int getTutorialId() const { return tutorialId; }
    void setSelectPrinceCardId(long long cardId) { selectPrinceCardId = cardId; }

    // False (and nothing else) for TUTORIAL_NONE; otherwise takes the id and the listener.
    bool sendSectionTutorialReady(TutorialId id, INetworkManager* listener);
    // Schedule the request once, 0.1 s later, on the layer. Every form sends nothing for a
    // section tutorial without a tutorial table row; the scene form maps the screen to its
    // tutorial.
    void sendStartSectionTutorial(TutorialId id, PelmoraCoreLayer* layer);
    void sendStartSectionTutorial(int id, PelmoraCoreLayer* layer);
    void sendStartSectionTutorial(int sceneType, PelmoraCoreLayer* layer, int option);
    void sendFinishSectionTutorial(TutorialId id, PelmoraCoreLayer* layer);
    void sendFinishSectionTutorial(int id, PelmoraCoreLayer* layer);
    void sendFinishSectionTutorial(int sceneType, PelmoraCoreLayer* layer, int option);

    virtual bool sendTo(const char* path);
    // A screen's own section tutorial (option 0) on entering: sent the first time, its parts
    // shown when it was started before; false when the screen has none to show now.
    bool startOrShowSectionTutorial(int sceneType, PelmoraCoreLayer* layer,
                                    const std::function<void()>& showParts);

    // The story unit that the section's overlay plays: from the tutorial table by id, or
    // from the app's story-unit file by screen. 0 means none.
    void setStoryUnitIdByTutorialId(int id);
    void setStoryUnitId(TutorialId id) { setStoryUnitIdByTutorialId(id); }
    void setStoryUnitId(int sceneType, int option);
    static std::string getSceneTypeString(int sceneType, int option);

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    int tutorialId = 0;
    long long selectPrinceCardId = 0;
    bool isFinishRequest = false;
    bool isSkipAllRequest = false;
    std::int64_t storyUnitId = 0;
    engine::ValueVector tutorialRewardList; // of the last finish reply that carried one

private:
    friend struct testsupport::TestAccess;

    // A screen's request goes this long after the call.
    static constexpr float kSendDelay = 0.1f;

    // The entry points above take the screen; they are built with the screen base and
    // hand it on as the reply's listener and the node the send is scheduled on.
    void sendByTutorialId(TutorialId id, INetworkManager* listener, engine::Node* screen, bool finish);
    void sendByMasterId(int id, INetworkManager* listener, engine::Node* screen, bool finish);
    void schedule(engine::Node* screen, bool finish);
    // A first-run check point, or a section tutorial with its tutorial table row; logs otherwise.
    static bool hasMasterRow(int id, bool finish);
};
