#pragma once
// The one source of a story's script for the reader screens: fetches units one at a
// time, walks ahead along every next and choice unit, keeps every unit's lines, and
// prepares the story's voices, stills and the speaking princes' art before the reader
// needs them. Relays the request and scene-change events of its requests to the screen.
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <vector>

#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioVoiceLoader.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/MStoryTextSendItem.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/base/Ref.h"

class MStoryTextLoader;

namespace testsupport {
struct TestAccess;
}

class ScenarioLayerResourcePreloader : public engine::Ref, public INetworkManager, public IWaitManager {
public:
    using Lines = std::vector<MStoryText>;
    // The prince pictures a unit shows: one per card, with every face it needs.
    using Pictures = std::vector<engine::RefPtr<EmotionalPrince>>;

    static ScenarioLayerResourcePreloader* getInstance();
    static void destroyInstance();
    static bool hasInstance();
    ~ScenarioLayerResourcePreloader() override;

    void setConnectionEventLister(INetworkManager* listener) { _connectionListener = listener; }
    void setWaitEventListener(IWaitManager* listener) { _waitListener = listener; }

    void loadStoryText(std::int64_t unitId, const std::function<void()>& callback, bool nonResource);
    void loadResources(std::int64_t unitId, const std::function<void()>& callback);
    void getMStoryText(std::int64_t unitId, const std::function<void(const Lines&)>& receiver,
                       bool nonResource);
    MStoryTextSendItem getMStoryTextSendItem(std::int64_t unitId) const;
    std::vector<MStoryTextAnimation> getMStoryTextAnimation(std::int64_t unitId) const;
    void clearReservePreloadUnit() { _reservedUnits.clear(); }
    float getProgress() const;

    void addCharacterCacheInfo(std::int64_t unitId, std::int64_t cardId, int faceId);
    void loadCharacterCache(std::int64_t unitId);
    void processPrinceQueue();
    void tutorialAddCharacterCacheInfo(std::int64_t unitId, std::int64_t cardId, int faceId) {
        addCharacterCacheInfo(unitId, cardId, faceId);
    }
    void tutorialLoadCharacterCache(std::int64_t unitId);
    void releaseSoundResource() { _voiceLoader.releaseResource(); }
    void setEnableRetry(bool enable);

    // For the reader and tests.
    bool isTextLoaded() const { return _textLoaded; }

    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    // Relayed too: a maintenance notice of a unit's request must reach the screen, or
    // the loading screen waits for a reply that will never come.
    void eventConnectionMaintenance(const engine::ValueMap& map) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool retry) override;
    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;
    virtual std::int64_t getStoryId() const { return _storyId; }
    virtual void setStoryId(std::int64_t storyId) { _storyId = storyId; }
    virtual bool getMemopiMode() const { return _memopiMode; }
    virtual void setMemopiMode(bool mode) { _memopiMode = mode; }

private:
    friend struct testsupport::TestAccess;
    ScenarioLayerResourcePreloader() = default;
    void unitArrived(const Lines& lines, bool nonResource);
    void onFinishedLoadStoryText();
    void onFinishedLoadVoice();
    void invokeNextTextLoading(float);
    void invokeNextTextLoadingNonResource(float);

    std::map<std::int64_t, Lines> _textCache;
    std::map<std::int64_t, Pictures> _characterCache;
    std::deque<EmotionalPrince*> _princeQueue; // held by _characterCache
    bool _princeReloading = false;             // the queue's front is reloading
    std::vector<engine::RefPtr<MStoryTextLoader>> _textLoaders;
    std::list<std::int64_t> _reservedUnits;
    std::function<void()> _callback;
    ScenarioVoiceLoader _voiceLoader;
    ScenarioStillLoader _stillLoader;
    ResourcePreloader _cardPreloader;
    std::vector<std::int64_t> _pendingCardIds;
    bool _textLoaded = false;
    INetworkManager* _connectionListener = nullptr; // not owned
    IWaitManager* _waitListener = nullptr;          // not owned
    std::int64_t _storyId = 0;
    bool _memopiMode = false;
};
