#pragma once
// "load/data/storyText": fetches the script lines of one story unit and hands them to
// the owner's callback. The owner keeps the loader; a failed request reaches the error
// callback (logged, with the unit id) so the owner can go on without the lines.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/zelklib/network/ConfigBase.h"

class MStoryTextLoader : public ConfigBase, public INetworkManager {
public:
    static constexpr const char* kPath = "load/data/storyText";
    using CompleteCallback = std::function<void(const std::vector<MStoryText>&)>;
    using ErrorCallback = std::function<void()>;

    static MStoryTextLoader* create();
    ~MStoryTextLoader() override;

    void setCallbackOnComplete(CompleteCallback cb) { _onComplete = std::move(cb); }
    void setCallbackOnError(ErrorCallback cb) { _onError = std::move(cb); }
    bool loadTextUnit(std::int64_t unitId);

    std::int64_t getUnitId() const { return _unitId; }
    const std::vector<MStoryText>& getStoryTextList() const { return _storyTextList; }

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}

private:
    std::int64_t _unitId = 0;
    std::vector<MStoryText> _storyTextList;
    CompleteCallback _onComplete;
    ErrorCallback _onError;
};
