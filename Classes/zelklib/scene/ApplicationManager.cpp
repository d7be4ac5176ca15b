#include "Classes/zelklib/scene/ApplicationManager.h"

#include <algorithm>

#include "Classes/zelklib/layer/CoreLayer.h"
#include "Classes/zelklib/scene/ICommandManager.h"
#include "Classes/zelklib/scene/ISceneManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {
ApplicationManager* s_applicationManager = nullptr;
// Counts the instances dropped, so that a callback armed by one never reaches another.
unsigned s_instanceGeneration = 0;
} // namespace

ApplicationManager* ApplicationManager::getInstance() {
    if (!s_applicationManager) {
        s_applicationManager = new ApplicationManager();
        s_applicationManager->init();
    }
    return s_applicationManager;
}

void ApplicationManager::destroyInstance() {
    delete s_applicationManager;
    s_applicationManager = nullptr;
    ++s_instanceGeneration;
}

ApplicationManager::ApplicationManager() : m_eventListeners(10) {}

ApplicationManager::~ApplicationManager() {
    clearSceneHistory();
    for (SceneParameter* p : m_removedParameters)
        delete p;
    m_removedParameters.clear();
    // Changes the wait manager never ran: nothing else would free their parameters.
    for (SceneParameter* p : m_waitingParameters)
        delete p;
    m_waitingParameters.clear();
    for (auto& [name, listeners] : m_eventListeners)
        for (ApplicationEventListener* l : listeners)
            l->release();
}

bool ApplicationManager::init() {
    return true;
}

void ApplicationManager::runWithSceneExec(const SceneBuildInfo& info) {
    if (!m_sceneManager) {
        dropUnbuilt(info);
        return;
    }
    if (m_locked && m_waitManager) {
        holdWaiting(info);
        m_waitManager->waitrunWithScene(info);
        return;
    }
    takeWaiting(info);
    if (!m_sceneManager->runWithScene(info.sceneType, info.parameter)) return;
    m_sceneHistory.push_front(info);
}

void ApplicationManager::pushSceneExec(const SceneBuildInfo& info) {
    if (!m_sceneManager) {
        dropUnbuilt(info);
        return;
    }
    if (m_locked && m_waitManager) {
        holdWaiting(info);
        m_waitManager->waitPushScene(info);
        return;
    }
    takeWaiting(info);
    if (!m_sceneManager->pushScene(info.sceneType, info.parameter)) return;
    m_sceneHistory.push_front(info);
}

void ApplicationManager::popSceneExec() {
    if (!m_sceneManager) return;
    if (m_locked && m_waitManager) {
        m_waitManager->waitPopScene();
        return;
    }
    // A pop leaves the history as it is.
    m_sceneManager->popScene();
}

bool ApplicationManager::changeSceneExec(const SceneBuildInfo& info) {
    if (!m_sceneManager) {
        dropUnbuilt(info);
        return false;
    }
    if (m_locked && m_waitManager) {
        holdWaiting(info);
        m_waitManager->waitchangeScene(info);
        return true;
    }
    takeWaiting(info);
    engine::Scene* scene = m_sceneManager->changeScene(info.sceneType, info.parameter);
    // The scene manager logged why and frees what it was given; the history stays.
    if (!scene) {
        ++m_refusedChanges;
        return false;
    }
    m_sceneHistory.push_front(info);
    deleteRemovedSceneWhenNodeEnter(scene);
    return true;
}

void ApplicationManager::changePreviousScene() {
    // Nothing to go back to is a refused change: a screen that locked itself for the back must
    // learn that it stays.
    if (!m_sceneManager || m_sceneHistory.size() < 2) {
        ++m_refusedChanges;
        return;
    }
    if (m_locked && m_waitManager) {
        m_waitManager->waitChangePreviousScene();
        return;
    }
    // The screen being built may edit the history (drop an entry, clear it): a reference into it
    // could dangle, and the front by then may be another entry. A copy is changed to, and only
    // the entry that was in front goes, if it is still there.
    const SceneBuildInfo previous = *std::next(m_sceneHistory.begin());
    const SceneBuildInfo* const leaving = &m_sceneHistory.front();
    const SceneBuildInfo left = *leaving;
    engine::Scene* scene = m_sceneManager->changeScene(previous.sceneType, previous.parameter);
    if (!scene) {
        ++m_refusedChanges;
        return;
    }
    for (auto it = m_sceneHistory.begin(); it != m_sceneHistory.end(); ++it) {
        if (&*it != leaving || it->sceneType != left.sceneType || it->parameter != left.parameter) continue;
        removeFromStack(it);
        break;
    }
    deleteRemovedSceneWhenNodeEnter(scene);
}

void ApplicationManager::backToParentSceneExec(const SceneBuildInfo& info) {
    auto found = std::find_if(m_sceneHistory.begin(), m_sceneHistory.end(),
                              [&](const SceneBuildInfo& e) { return e.sceneType == info.sceneType; });
    if (found != m_sceneHistory.end()) {
        auto end = std::next(found);
        for (auto it = m_sceneHistory.begin(); it != end;)
            it = removeFromStack(it);
    }
    changeSceneExec(info);
}

void ApplicationManager::holdWaiting(const SceneBuildInfo& info) {
    if (info.parameter && std::find(m_waitingParameters.begin(), m_waitingParameters.end(), info.parameter) ==
                              m_waitingParameters.end())
        m_waitingParameters.push_back(info.parameter);
}

void ApplicationManager::takeWaiting(const SceneBuildInfo& info) {
    auto it = std::find(m_waitingParameters.begin(), m_waitingParameters.end(), info.parameter);
    if (it != m_waitingParameters.end()) m_waitingParameters.erase(it);
}

// With no scene manager nothing builds the screen nor frees what it was given: every such change
// would leak its parameter, and memory would grow without bound over a long session.
void ApplicationManager::dropUnbuilt(const SceneBuildInfo& info) {
    takeWaiting(info);
    if (info.parameter && !holdsParameter(info.parameter)) delete info.parameter;
}

bool ApplicationManager::holdsParameter(const SceneParameter* parameter) const {
    for (const SceneBuildInfo& e : m_sceneHistory)
        if (e.parameter == parameter) return true;
    return std::find(m_removedParameters.begin(), m_removedParameters.end(), parameter) !=
           m_removedParameters.end();
}

int ApplicationManager::getPreviousSceneId() const {
    if (!m_sceneManager || m_sceneHistory.size() < 2) return 0;
    return std::next(m_sceneHistory.begin())->sceneType;
}

int ApplicationManager::getUnrepeatedPreviousSceneId() const {
    if (!m_sceneManager || m_sceneHistory.size() < 3) return 0;
    const int current = m_sceneHistory.front().sceneType;
    for (auto it = std::next(m_sceneHistory.begin()); it != m_sceneHistory.end(); ++it)
        if (it->sceneType != current) return it->sceneType;
    return 0;
}

SceneBuildInfo ApplicationManager::getSceneInfoStackById(int sceneType) const {
    for (const SceneBuildInfo& e : m_sceneHistory)
        if (e.sceneType == sceneType) return e;
    return SceneBuildInfo(0, nullptr);
}

ApplicationManager::HistoryPosition ApplicationManager::removeFromStack(HistoryPosition position) {
    if (position->parameter) m_removedParameters.push_back(position->parameter);
    return m_sceneHistory.erase(position);
}

void ApplicationManager::clearSceneHistory() {
    for (auto it = m_sceneHistory.begin(); it != m_sceneHistory.end();)
        it = removeFromStack(it);
}

void ApplicationManager::clearPreviousSceneHistory() {
    if (m_sceneHistory.size() >= 2) clearSceneHistory();
}

void ApplicationManager::deletePreviousScene() {
    if (!m_sceneManager || m_sceneHistory.size() < 2) return;
    removeFromStack(m_sceneHistory.begin());
}

void ApplicationManager::deleteBackScene() {
    if (m_sceneHistory.size() < 2) return;
    removeFromStack(std::next(m_sceneHistory.begin()));
}

void ApplicationManager::deleteRemovedSceneWhenNodeEnter(engine::Node* node) {
    std::vector<SceneParameter*> snapshot(m_removedParameters.begin(), m_removedParameters.end());
    // The scene may enter after this manager is gone (dropped in a teardown): the callback
    // then finds no manager of its own and does nothing, instead of using a freed one.
    const unsigned generation = s_instanceGeneration;
    node->setOnEnterCallback([generation, snapshot] {
        if (s_applicationManager && generation == s_instanceGeneration)
            s_applicationManager->deleteRemoved(snapshot);
    });
}

void ApplicationManager::deleteRemoved(const std::vector<SceneParameter*>& snapshot) {
    // A later scene's callback may hold pointers an earlier one already freed: only
    // what is still listed is deleted.
    for (SceneParameter* p : snapshot) {
        auto it = std::find(m_removedParameters.begin(), m_removedParameters.end(), p);
        if (it == m_removedParameters.end()) continue;
        m_removedParameters.erase(it);
        delete p;
    }
}

int ApplicationManager::executeCommand(int command, void* argument) {
    return m_commandManager ? m_commandManager->executeCommand(command, argument) : 0;
}

namespace {
template <class F> void withFirstCoreLayer(F&& f) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    std::vector<engine::Node*> children = scene->getChildren();
    for (engine::Node* c : children)
        c->retain();
    if (!children.empty())
        if (auto* layer = dynamic_cast<CoreLayer*>(children.front())) f(layer);
    for (engine::Node* c : children)
        c->release();
}
} // namespace

void ApplicationManager::pause() {
    withFirstCoreLayer([](CoreLayer* layer) { layer->onGamePause(); });
}

void ApplicationManager::resume() {
    withFirstCoreLayer([](CoreLayer* layer) { layer->onGameResume(); });
}

ApplicationEventListener*
ApplicationManager::addApplicationEventListener(const std::string& name,
                                                ApplicationEventListener::Callback callback) {
    ApplicationEventListener* listener = ApplicationEventListener::create(name, std::move(callback));
    if (!listener) return nullptr;
    m_eventListeners[name].push_back(listener);
    listener->retain();
    return listener;
}

void ApplicationManager::dispatchApplicationEvent(const std::string& name) {
    // Index loop over the entry looked up again each time: a listener may add another under
    // the same name, which may move the array. Each is held while it runs.
    for (std::size_t i = 0;; ++i) {
        auto found = m_eventListeners.find(name);
        if (found == m_eventListeners.end() || i >= found->second.size()) return;
        engine::RefPtr<ApplicationEventListener> listener(found->second[i]);
        listener->notify();
    }
}
