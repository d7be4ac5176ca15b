#pragma once
// "load/data/storyText": the script lines of one story unit, with its send item and
// animations. ConfigStoryTextLoad is the request; MStoryTextLoader owns one, reports
// the lines to its callback and passes every request and scene-change event on to the
// listeners its user names (a screen's retry popup then works on the loader's request,
// whose delegate stays the loader, so a retried unit still completes the load).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct cJSON;

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/MStoryTextSendItem.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/base/Ref.h"

class ConfigStoryTextLoad : public ConfigBase {
public:
    static ConfigStoryTextLoad* create();

    std::int64_t unitId = 0;
    std::vector<MStoryText> storyTextList;
    MStoryTextSendItem sendItem;
    std::vector<MStoryTextAnimation> animationList;

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    // A reply of more lines, or longer ones, than a unit holds is refused (the error road):
    // each line is broken into rows as it is shown.
    bool fromJSON(cJSON* document) override;
    using ConfigBase::fromJSON;

private:
    bool _refused = false; // else a reply setup refused would complete the load as an empty unit
};

class MStoryTextLoader : public engine::Ref, public INetworkManager, public IWaitManager {
public:
    static const std::string& kPath; // "load/data/storyText"
    using CompleteCallback = std::function<void(const std::vector<MStoryText>&)>;
    using ErrorCallback = std::function<void()>;

    static MStoryTextLoader* create();
    ~MStoryTextLoader() override;

    void setCallbackOnComplete(CompleteCallback cb) { _onComplete = std::move(cb); }
    // Told after the connection listener heard of the error. The lesson guides and the
    // tutorial overlay load lines without a listener: unheard, a failed load would leave
    // their screen locked in its loading state for good.
    void setCallbackOnError(ErrorCallback cb) { _onError = std::move(cb); }
    // Not owned; may be null.
    void setConnectionEventLister(INetworkManager* listener) { _connectionListener = listener; }
    void setWaitEventListener(IWaitManager* listener) { _waitListener = listener; }

    bool loadTextUnit(std::int64_t unitId);
    bool isLoading() const { return _loading; }

    std::int64_t getUnitId() const { return _request ? _request->unitId : 0; }
    MStoryTextSendItem getSendItem() const;
    std::vector<MStoryTextAnimation> getStoryTextAnimationList() const;
    ConfigStoryTextLoad* getRequest() const { return _request.get(); }

    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& map) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool retry) override;

    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;

private:
    const std::vector<MStoryText>& getStoryTextList() const;
    MStoryTextLoader() = default;
    void dropRequest();

    CompleteCallback _onComplete;
    ErrorCallback _onError;
    bool _loading = false;
    engine::RefPtr<ConfigStoryTextLoad> _request;
    INetworkManager* _connectionListener = nullptr; // not owned
    IWaitManager* _waitListener = nullptr;          // not owned
};
