/*
 * Runs one hideout call from creation to its own deletion. The object wraps a simple API request,
 * fills it with the parameters, sends it to the path of its type and hands the result to the
 * response manager. It also keeps a list of the screens it concerns and appears in a shared list
 * of live requests. Completion deletes the object, so whoever created it must not rely on the
 * pointer afterwards.
 */
#include "Classes/pelmora/Config/HideoutApiRequest.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {
// Holds plain pointers and owns none: the constructor adds a request and the destructor takes it
// out, so each entry is an existing object.
std::vector<HideoutApiRequest*>& live() {
    static std::vector<HideoutApiRequest*> requests;
    return requests;
}

// Giving dearness points or items, or a date item, spends what the player holds: sent once.
bool spends(HideoutApiRequest::ApiType type, const engine::ValueMap& parameters) {
    // A missing key counts as zero: a Send with usePoint 0 and useItem 3 spends, one with neither
    // key does not.
    auto nonZero = [&parameters](const char* key) {
        auto it = parameters.find(key);
        return it != parameters.end() && it->second.asInt64() != 0;
    };
    if (type == HideoutApiRequest::ApiType::Send) return nonZero("usePoint") || nonZero("useItem");
    if (type == HideoutApiRequest::ApiType::DatePlayStart) return nonZero("dateItemId");
    return false;
}
} // namespace

HideoutApiRequest* HideoutApiRequest::create(ApiType apiType, LoadingType loadingType,
                                             const engine::ValueMap& parameters) {
    return new (std::nothrow) HideoutApiRequest(apiType, loadingType, parameters);
}

HideoutApiRequest::HideoutApiRequest(ApiType type, LoadingType loading, const engine::ValueMap& params)
    : apiType(type), loadingType(loading), parameters(params), api(new ConfigCommonSimpleApi()) {
    api->setDelegate(this);
    api->m_completionListener = this;
    live().push_back(this);
}

HideoutApiRequest::~HideoutApiRequest() {
    auto& requests = live();
    requests.erase(std::remove(requests.begin(), requests.end(), this), requests.end());
    // Both links back to this object are cut before the release, which gives up only this object's
    // hold on the api.
    api->m_completionListener = nullptr;
    api->setDelegate(nullptr);
    // A server-less send's calls still pending would run on the freed request.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule("eventConnectionEnd", api);
    scheduler->unschedule("onCompleted", api);
    PayingSend::forget(api);
    api->release();
}

const std::vector<HideoutApiRequest*>& HideoutApiRequest::liveRequests() {
    return live();
}

std::string HideoutApiRequest::toTag(ApiType type) {
    namespace paths = reqpath::HideoutApiRequest;
    // Indexed by the number of the type, so 0 gives top and 3 gives send; the order must follow
    // ApiType, and a new type needs its path at the same position.
    static const std::string* const kPaths[] = {
        &paths::top,
        &paths::prince,
        &paths::getPoint,
        &paths::send,
        &paths::lifeStyle,
        &paths::present,
        &paths::goodMorning,
        &paths::goodNight,
        &paths::presentBonus,
        &paths::princeClothes,
        &paths::dateTop,
        &paths::dateBonus,
        &paths::dateReserve,
        &paths::datePlayStart,
        &paths::dateQuestStart,
        &paths::dateQuestFinish,
        &paths::datePlayFinish,
        &paths::datePlayCancel,
    };
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(std::size(kPaths))) {
        engine::log(engine::LogLevel::Error, "---------------------");
        engine::log(engine::LogLevel::Error, "---------------------1");
        return {};
    }
    return *kPaths[index];
}

bool HideoutApiRequest::addTargetScene(PelmoraCoreLayer* scene) {
    if (!scene || std::find(targetScenes.begin(), targetScenes.end(), scene) != targetScenes.end())
        return false;
    // A new screen at the address of one freed during a pass is alive.
    goneScenes.erase(std::remove(goneScenes.begin(), goneScenes.end(), scene), goneScenes.end());
    targetScenes.push_back(scene);
    return true;
}

bool HideoutApiRequest::removeTargetScene(PelmoraCoreLayer* scene) {
    auto it = std::find(targetScenes.begin(), targetScenes.end(), scene);
    if (!scene || it == targetScenes.end()) return false;
    targetScenes.erase(it);
    return true;
}

bool HideoutApiRequest::send() {
    // Emptied first, so that sending again does not carry keys of an earlier send.
    api->clearSendParam();
    for (const auto& [key, value] : parameters)
        api->addSendParam(key, value);
    // The callback captures nothing and so does not depend on this request still existing.
    api->setCallback(
        [](const engine::ValueMap& result) { HideoutApiResponseManager::getInstance()->setInfo(result); });
    // Set for spending and other calls alike, and before sendTo, so the mark is in place when the
    // call goes out.
    PayingSend::setPaying(api, spends(apiType, parameters));
    showLoading();
    return api->sendTo(toTag(apiType), false, false);
}

void HideoutApiRequest::onCompleted(ConfigBase* request) {
    // Only the wrapped api ends this request. After the delete no member may be touched.
    if (request != api) return;
    delete this;
}
