/*
 * Works through a queue of steps in which the end of each request starts the next one: the login
 * is answered before the status is asked for, and the status before the next scene is chosen from
 * it. The other connection events are passed to the screen that started the sequence, so after a
 * failure the remaining steps wait until a retry ends well or the sequence is started anew. That
 * screen is kept as a plain pointer without a reference, so it has to outlive the sequence.
 */
#include "Classes/pelmora/Scene/startup/ChangeDeviceSequenceManager.h"

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

namespace {
ChangeDeviceSequenceManager* s_instance = nullptr;
const std::string& kLoginPath = reqpath::Account::login;
} // namespace

ChangeDeviceSequenceManager* ChangeDeviceSequenceManager::getInstance() {
    if (!s_instance) s_instance = new ChangeDeviceSequenceManager();
    return s_instance;
}

void ChangeDeviceSequenceManager::destroyInstance() {
    if (!s_instance) return;
    s_instance->release();
    s_instance = nullptr;
}

ChangeDeviceSequenceManager::~ChangeDeviceSequenceManager() {
    if (_login) {
        _login->setDelegate(nullptr);
        _login->release();
    }
    // The status request is a shared singleton, and the login sequence registers itself on it too,
    // so only this manager's own registration is withdrawn.
    if (ConfigChangeDeviceStatus::getInstance()->getDelegate() == this)
        ConfigChangeDeviceStatus::getInstance()->setDelegate(nullptr);
}

void ChangeDeviceSequenceManager::startSequence(INetworkManager* delegate) {
    _steps = {[this] { apiLogin(); }, [this] { apiChangeDeviceStatus(); }, [this] { goNextScene(); }};
    _delegate = delegate;
    nextSequence();
}

void ChangeDeviceSequenceManager::nextSequence(float) {
    // An end event that arrives after the last step finds the list empty and is ignored.
    if (_steps.empty()) return;
    // The step is moved out and popped before it runs, so a step that leads straight back here
    // meets the following one and not itself.
    std::function<void()> step = std::move(_steps.front());
    _steps.pop_front();
    step();
}

void ChangeDeviceSequenceManager::apiLogin() {
    // A restarted sequence replaces the old request; without its delegate, a late reply to it
    // cannot advance the new run.
    if (_login) {
        _login->setDelegate(nullptr);
        _login->release();
    }
    _login = new ConfigLogin();
    _login->init();
    _login->setDelegate(this);
    _login->sendTo(kLoginPath, false, false);
}

void ChangeDeviceSequenceManager::apiChangeDeviceStatus() {
    ConfigChangeDeviceStatus* status = ConfigChangeDeviceStatus::getInstance();
    status->setDelegate(this);
    status->sendTo(ConfigChangeDeviceStatus::API_PATH, false, false);
}

void ChangeDeviceSequenceManager::goNextScene() {
    const int next = ConfigChangeDeviceStatus::getInstance()->getIsActivateIntegrate()
                         ? SCENE_RESTORE_ENTRANCE
                         : SCENE_CHANGE_DEVICE_CHECK;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(next, nullptr));
}

// The path is not checked: whichever request ends with this manager as its delegate counts as the
// answer to the current step.
void ChangeDeviceSequenceManager::eventConnectionEnd(std::string, engine::Ref*) {
    nextSequence();
}

// Everything else belongs to the screen that started the sequence.
void ChangeDeviceSequenceManager::eventConnectionStart(std::string apiPath) {
    if (_delegate) _delegate->eventConnectionStart(apiPath);
}
void ChangeDeviceSequenceManager::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (_delegate) _delegate->eventConnectionError(apiPath, request);
}
void ChangeDeviceSequenceManager::eventConnectionReview() {
    if (_delegate) _delegate->eventConnectionReview();
}
void ChangeDeviceSequenceManager::eventConnectionUpdateApplication() {
    if (_delegate) _delegate->eventConnectionUpdateApplication();
}
void ChangeDeviceSequenceManager::eventConnectionUpdateResource() {
    if (_delegate) _delegate->eventConnectionUpdateResource();
}
void ChangeDeviceSequenceManager::eventConnectionUpdateMaster(bool flag) {
    if (_delegate) _delegate->eventConnectionUpdateMaster(flag);
}
void ChangeDeviceSequenceManager::eventConnectionMaintenance(const engine::ValueMap& map) {
    if (_delegate) _delegate->eventConnectionMaintenance(map);
}
void ChangeDeviceSequenceManager::eventConnectionRetryNotify(engine::Ref* request, bool retry) {
    if (_delegate) _delegate->eventConnectionRetryNotify(request, retry);
}
