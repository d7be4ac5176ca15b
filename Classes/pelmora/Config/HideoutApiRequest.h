#pragma once
// One call to the hideout and date API. The caller builds the parameters, creates the
// request, registers its screen, may set a success callback and sends; the reply goes to
// the reply store, then the cover comes down, the screens get the end event and the
// callback runs; then the request deletes itself. A failed call stays for the error
// popup's retry (which keeps this request as the listener) until its last screen goes.
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/base/Value.h"

class ConfigCommonSimpleApi;
class PelmoraCoreLayer;
namespace testsupport {
struct TestAccess;
}

class HideoutApiRequest : public INetworkManager, public ConfigBaseDelegate {
public:
    enum class ApiType : int {
        Top = 0,
        Prince = 1,
        GetPoint = 2,
        Send = 3,
        LifeStyle = 4,
        Present = 5,
        GoodMorning = 6,
        GoodNight = 7,
        PresentBonus = 8,
        PrinceClothes = 9,
        DateTop = 10,
        DateBonus = 11,
        DateReserve = 12,
        DatePlayStart = 13,
        DateQuestStart = 14,
        DateQuestFinish = 15,
        DatePlayFinish = 16,
        DatePlayCancel = 17,
    };
    enum class LoadingType : int { None = 0, Black = 1, Dim = 2, Clear = 3 };

    static HideoutApiRequest* create(ApiType apiType, LoadingType loadingType,
                                     const engine::ValueMap& parameters);
    static std::string toTag(ApiType apiType);

    bool addTargetScene(PelmoraCoreLayer* scene);
    bool removeTargetScene(PelmoraCoreLayer* scene);
    bool sendRequest() { return send(); }
    bool send();
    // Without a server: the success road after 0.2 s, the deletion after 0.3 s.
    bool sendStub();
    void showLoading();
    void hideLoading();

    // A screen that goes unregisters from every request; a request that failed and is left
    // without screens can no longer be retried and is freed.
    static void screenGone(PelmoraCoreLayer* scene);

    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& map) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool flag) override;
    virtual ~HideoutApiRequest();
    void onCompleted(ConfigBase* request) override;

    ApiType apiType;
    LoadingType loadingType;
    engine::ValueMap parameters;

private:
    ConfigCommonSimpleApi* api = nullptr;
    std::vector<PelmoraCoreLayer*> targetScenes;

public:
    std::function<void()> successCallback;
    // After a failed or refused call, with its result code (4: no usable answer): a caller outside
    // a screen frees its locked decision here, so the player can press the decision again.
    std::function<void(int resultCode)> failureCallback;

private:
    friend struct testsupport::TestAccess;
    HideoutApiRequest(ApiType apiType, LoadingType loadingType, const engine::ValueMap& parameters);
    // The requests alive now (sent or failed), oldest first.
    static const std::vector<HideoutApiRequest*>& liveRequests();
    template <class F> void forEachScene(F&& f);
    // The screens hear of the failure, then the failure road runs with the result code.
    void passFailure(const std::string& apiPath, engine::Ref* request);

    bool failed = false;
    // Else a screen freed by a handler during an event pass would be called through a dangling pointer.
    int passDepth = 0;
    std::vector<PelmoraCoreLayer*> goneScenes;
    // Else a request whose last screen went during a pass would be deleted under that pass.
    bool deleteAfterPass = false;
};
