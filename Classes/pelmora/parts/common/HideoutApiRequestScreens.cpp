// The hideout request's dealings with its screens: the cover and the event fan-out, which
// only the screen base knows.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

template <class F> void HideoutApiRequest::forEachScene(F&& f) {
    // A handler may add or remove screens: the pass runs over a copy, so a screen taken off
    // meanwhile still gets this event. Only a screen freed meanwhile is left out, and a
    // request whose last screen went is freed once the pass is over, not under it.
    const std::vector<PelmoraCoreLayer*> scenes = targetScenes;
    ++passDepth;
    for (PelmoraCoreLayer* scene : scenes)
        if (std::find(goneScenes.begin(), goneScenes.end(), scene) == goneScenes.end()) f(scene);
    if (--passDepth > 0) return;
    goneScenes.clear();
    if (deleteAfterPass) delete this;
}

void HideoutApiRequest::showLoading() {
    if (loadingType == LoadingType::None) return;
    engine::Color4B colour(0, 0, 0, 0);
    if (loadingType == LoadingType::Black) colour = engine::Color4B(0, 0, 0, 255);
    if (loadingType == LoadingType::Dim) colour = engine::Color4B(0, 0, 0, 64);
    for (PelmoraCoreLayer* scene : targetScenes)
        if (LoadingLayerModule* module = scene->getLoadingLayerModule())
            module->showLoadingConnectSimpleLayerWithBackgroundColor(colour, 0, 0);
}

void HideoutApiRequest::hideLoading() {
    if (loadingType == LoadingType::None) return;
    for (PelmoraCoreLayer* scene : targetScenes)
        if (LoadingLayerModule* module = scene->getLoadingLayerModule())
            module->hideLoadingLayerWithDelay(0.2f, [] {});
}

void HideoutApiRequest::screenGone(PelmoraCoreLayer* scene) {
    const std::vector<HideoutApiRequest*> requests = liveRequests();
    for (HideoutApiRequest* request : requests) {
        // Recorded during a pass even when it was taken off first: the pass's copy still holds it.
        const bool removed = request->removeTargetScene(scene);
        if (request->passDepth > 0) request->goneScenes.push_back(scene);
        if (!removed || !request->targetScenes.empty()) continue;
        // The success and failure roads would run into the screen that went.
        request->successCallback = nullptr;
        request->failureCallback = nullptr;
        if (!request->failed) continue;
        if (request->passDepth > 0)
            request->deleteAfterPass = true;
        else
            delete request;
    }
}

void HideoutApiRequest::eventConnectionStart(std::string apiPath) {
    failed = false;
    forEachScene([&](PelmoraCoreLayer* s) { s->eventConnectionStart(apiPath); });
}

void HideoutApiRequest::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    hideLoading();
    if (api->getResultCode() != 0) {
        // A refusal did nothing and never reached the store: the screens take it as the
        // failure it is (their error roads free what they held), and the success road does
        // not run. The request then completes and goes as after a success.
        passFailure(apiPath, request);
        return;
    }
    const std::function<void()> callback = successCallback;
    forEachScene([&](PelmoraCoreLayer* s) { s->eventConnectionEnd(apiPath, request); });
    if (callback) callback();
}

void HideoutApiRequest::eventConnectionError(std::string apiPath, engine::Ref* request) {
    failed = true;
    // A spending call is never retried from its popup: its cover comes down with the error, or
    // it would stay over the screen and take every touch after the popup closes.
    if (PayingSend::isPaying(api))
        hideLoading();
    else if (loadingType != LoadingType::None)
        // Any other call may be sent again from its popup: its cover stays until that popup closes.
        forEachScene([](PelmoraCoreLayer* s) { s->requestCoverLeft = true; });
    passFailure(apiPath, request);
}

void HideoutApiRequest::passFailure(const std::string& apiPath, engine::Ref* request) {
    // The pass may free the request: what runs after it is taken first.
    const std::function<void(int)> failure = failureCallback;
    const int code = api->ConfigBase::getResultCode();
    forEachScene([&](PelmoraCoreLayer* s) { s->eventConnectionError(apiPath, request); });
    if (failure) failure(code);
}

void HideoutApiRequest::eventConnectionReview() {
    forEachScene([](PelmoraCoreLayer* s) { s->eventConnectionReview(); });
}

void HideoutApiRequest::eventConnectionUpdateApplication() {
    forEachScene([](PelmoraCoreLayer* s) { s->eventConnectionUpdateApplication(); });
}

void HideoutApiRequest::eventConnectionUpdateResource() {
    forEachScene([](PelmoraCoreLayer* s) { s->eventConnectionUpdateResource(); });
}

void HideoutApiRequest::eventConnectionUpdateMaster(bool flag) {
    forEachScene([flag](PelmoraCoreLayer* s) { s->eventConnectionUpdateMaster(flag); });
}

void HideoutApiRequest::eventConnectionMaintenance(const engine::ValueMap& map) {
    forEachScene([&map](PelmoraCoreLayer* s) { s->eventConnectionMaintenance(map); });
}

void HideoutApiRequest::eventConnectionRetryNotify(engine::Ref* request, bool flag) {
    forEachScene([&](PelmoraCoreLayer* s) { s->eventConnectionRetryNotify(request, flag); });
}

bool HideoutApiRequest::sendStub() {
    showLoading();
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule([this](float) { eventConnectionEnd(toTag(apiType), api); }, api, 0, 0, 0.2f, false,
                        "eventConnectionEnd");
    scheduler->schedule([this](float) { onCompleted(api); }, api, 0, 0, 0.3f, false, "onCompleted");
    return true;
}
