/*
 * Stands between network requests and the screen that reacts to them. Events are passed to target
 * and scene changes to waitTarget, and each is dropped when its receiver is not set. The end of a
 * request is special: with a completion set, the completion runs a moment later and target is not
 * told. The busy flag spans a request from its start to its error or end, including that delay.
 */
#include "Classes/pelmora/logic/NetworkHandleDelegate.h"

#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kCompletionDelay = 0.1f;

} // namespace

NetworkHandleDelegate* NetworkHandleDelegate::s_instance = nullptr;

namespace {
// Scheduling and unscheduling must use this same key together with the same object, or the
// destructor would miss the pending call.
constexpr const char* kDelayedKey = "NetworkHandleDelegate::invokeDelayedFunction";
}

NetworkHandleDelegate* NetworkHandleDelegate::getInstance() {
    if (!s_instance) s_instance = new NetworkHandleDelegate();
    return s_instance;
}

void NetworkHandleDelegate::destroyInstance() {
    if (!s_instance) return;
    // Gives up the reference that creation with new left in s_instance; the object goes when no
    // one else retains it.
    s_instance->release();
    s_instance = nullptr;
}

// The scheduled lambda captures this, so a pending call must not outlive the object.
NetworkHandleDelegate::~NetworkHandleDelegate() {
    if (auto* director = engine::Director::getInstance())
        if (auto* scheduler = director->getScheduler()) scheduler->unschedule(kDelayedKey, this);
}

void NetworkHandleDelegate::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (!completion) {
        // Cleared before target is told, so a handler already finds the delegate free.
        busy = false;
        if (target) target->eventConnectionEnd(apiPath, request);
        return;
    }
    // Copies the completion and the path, so setting another completion during the delay does not
    // change the pending call.
    Completion run = completion;
    delayedCall = [run, apiPath] { run(apiPath); };
    // Interval 0 and repeat 0 make it fire once, after the delay.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { invokeDelayedFunction(dt); }, this, 0.0f, 0, kCompletionDelay, false, kDelayedKey);
}

void NetworkHandleDelegate::invokeDelayedFunction(float) {
    // Taken, so that what the completion holds goes once it has run.
    std::function<void()> call = std::move(delayedCall);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    delayedCall = nullptr;
    if (call) call();
    // Comes after the call, so busy is still set while the completion runs.
    busy = false;
}

void NetworkHandleDelegate::eventConnectionStart(std::string apiPath) {
    busy = true; // also a retry sent from the error popup
    if (target) target->eventConnectionStart(apiPath);
}

void NetworkHandleDelegate::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A failed request must not keep later ones from being sent.
    busy = false;
    if (target) target->eventConnectionError(apiPath, request);
}

void NetworkHandleDelegate::eventConnectionReview() {
    if (target) target->eventConnectionReview();
}

void NetworkHandleDelegate::eventConnectionUpdateApplication() {
    if (target) target->eventConnectionUpdateApplication();
}

void NetworkHandleDelegate::eventConnectionUpdateResource() {
    if (target) target->eventConnectionUpdateResource();
}

void NetworkHandleDelegate::eventConnectionUpdateMaster(bool flag) {
    if (target) target->eventConnectionUpdateMaster(flag);
}

void NetworkHandleDelegate::eventConnectionMaintenance(const engine::ValueMap& map) {
    if (target) target->eventConnectionMaintenance(map);
}

void NetworkHandleDelegate::eventConnectionRetryNotify(engine::Ref* request, bool retry) {
    if (target) target->eventConnectionRetryNotify(request, retry);
}

// Scene changes go to waitTarget, which is separate from the target that receives connection
// events.
void NetworkHandleDelegate::waitrunWithScene(const SceneBuildInfo& info) {
    if (waitTarget) waitTarget->waitrunWithScene(info);
}

void NetworkHandleDelegate::waitchangeScene(const SceneBuildInfo& info) {
    if (waitTarget) waitTarget->waitchangeScene(info);
}

void NetworkHandleDelegate::waitPushScene(const SceneBuildInfo& info) {
    if (waitTarget) waitTarget->waitPushScene(info);
}

void NetworkHandleDelegate::waitPopScene() {
    if (waitTarget) waitTarget->waitPopScene();
}

void NetworkHandleDelegate::waitChangePreviousScene() {
    if (waitTarget) waitTarget->waitChangePreviousScene();
}
