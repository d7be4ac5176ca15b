#pragma once
// The owner of screen changes: the history of screens for back navigation, the
// installed scene, command and wait managers, the lock the request layer holds while
// requests are queued, the relay of pause and resume, and named application events.
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/zelklib/scene/ApplicationEventListener.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ICommandManager;
class ISceneManager;
class IWaitManager;
class IAdwareManager; // analytics; only stored
namespace engine {
class Node;
}
namespace testsupport {
struct TestAccess;
}

class ApplicationManager {
public:
    static ApplicationManager* getInstance();
    bool init();

    void setSceneManager(ISceneManager* manager) { m_sceneManager = manager; }
    ISceneManager* getSceneManager() const { return m_sceneManager; }
    void setCommandManager(ICommandManager* manager) { m_commandManager = manager; }
    ICommandManager* getCommandManager() const { return m_commandManager; }
    void setAdwareManager(IAdwareManager* manager) { m_adwareManager = manager; }
    IAdwareManager* getAdwareManager() const { return m_adwareManager; }
    void setWaitManager(IWaitManager* manager) { m_waitManager = manager; }
    IWaitManager* getWaitManager() const { return m_waitManager; }

    void runWithSceneExec(const SceneBuildInfo& info);
    void pushSceneExec(const SceneBuildInfo& info);
    void popSceneExec();
    // Whether the change is made, or held until the lock goes; false when the scene manager
    // refused it (a screen the program does not hold, a change during a transition). Without the
    // answer a caller that hid or locked its screen until the new one comes would wait forever for
    // a screen that never comes, and the player could not leave; one that drops its own history
    // entry after the change would drop the entry of the screen still on display.
    bool changeSceneExec(const SceneBuildInfo& info);
    // Counts the refused changes (a way back too), for the same fault: a caller that runs an
    // action which may change scene (a banner's link, the way back) compares it before and after
    // to learn that nothing opened.
    unsigned getRefusedChangeCount() const { return m_refusedChanges; }
    void backToParentSceneExec(const SceneBuildInfo& info);
    void changePreviousScene();

    // Changes to the scene with a heap copy of the parameter.
    template <class T> void changeScene(int sceneType, const T& parameter) {
        changeSceneExec(SceneBuildInfo(sceneType, new T(parameter)));
    }

    bool hasPreviousScene() const { return m_sceneHistory.size() >= 2; }
    int getPreviousSceneId() const;
    int getUnrepeatedPreviousSceneId() const;
    SceneBuildInfo getSceneInfoStackById(int sceneType) const;
    // The newest history entry, for a back that depends on where the player came from.
    const std::list<SceneBuildInfo>& getSceneHistory() const { return m_sceneHistory; }

    using HistoryPosition = std::list<SceneBuildInfo>::iterator;
    HistoryPosition removeFromStack(HistoryPosition position);
    void clearSceneHistory();
    void clearPreviousSceneHistory();
    void deletePreviousScene();
    // Drops the entry behind the current scene, the one going back would open. A screen that
    // trims what lies between it and its parent with deletePreviousScene would drop its own entry
    // and keep the one behind it, so going back from the next screen would open that one.
    void deleteBackScene();
    // Parameters removed from the history are deleted when this node next enters.
    void deleteRemovedSceneWhenNodeEnter(engine::Node* node);
    // Whether the history, or its removals still to be deleted, hold the parameter. The game's
    // scene manager asks it before it frees the parameter of a change that made no scene: freeing
    // one the history still holds would leave a dangling entry, and keeping the others would leak.
    bool holdsParameter(const SceneParameter* parameter) const;

    void lock() { m_locked = true; }
    void unLock() { m_locked = false; }
    // Read by the screens' error roads to tell a request sent again by its retry from one that
    // ended: otherwise the screen would stay busy, or under its cover, with no way out.
    bool isLocked() const { return m_locked; }

    int executeCommand(int command, void* argument);

    void pause();
    void resume();
    void preloadImages() {}
    void unloadImages() {}

    ApplicationEventListener* addApplicationEventListener(const std::string& name,
                                                          ApplicationEventListener::Callback callback);
    void dispatchApplicationEvent(const std::string& name);

private:
    friend struct testsupport::TestAccess;
    static void destroyInstance();
    ApplicationManager();
    ~ApplicationManager();
    void deleteRemoved(const std::vector<SceneParameter*>& snapshot);
    // A change handed to the wait manager keeps its parameter here until it runs: a waiter that
    // goes first (or drops it) would otherwise leak it, and every dropped change would add to the
    // memory held for good over a long session.
    void holdWaiting(const SceneBuildInfo& info);
    void takeWaiting(const SceneBuildInfo& info);
    void dropUnbuilt(const SceneBuildInfo& info);

    ISceneManager* m_sceneManager = nullptr;
    ICommandManager* m_commandManager = nullptr;
    IAdwareManager* m_adwareManager = nullptr;
    IWaitManager* m_waitManager = nullptr;
    std::list<SceneBuildInfo> m_sceneHistory; // newest first
    std::list<SceneParameter*> m_removedParameters;
    std::unordered_map<std::string, std::vector<ApplicationEventListener*>> m_eventListeners;
    bool m_locked = false;
    // Handed to the wait manager and not yet run; freed with the manager, else they would leak.
    std::vector<SceneParameter*> m_waitingParameters;
    unsigned m_refusedChanges = 0;
};
