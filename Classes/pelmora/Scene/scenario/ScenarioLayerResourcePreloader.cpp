/*
 * Fetches the text units of a story and then downloads the voices, stills and card pictures its
 * lines refer to, before the reader needs them. Each unit that arrives is cached, the units it
 * links to are queued, and a scheduled step asks for the next one. When the text is finished the
 * downloads run one after another, voices, stills, cards, and then the callback is called; in
 * memopi mode it is called right after the text. There is one shared instance with a single
 * callback slot, so a later request replaces the callback of an earlier one.
 */
#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"

#include <algorithm>

#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/logic/StoryStillLogic.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Director.h"

namespace {

ScenarioLayerResourcePreloader* s_instance = nullptr;

std::int64_t imageIdOf(const std::string& text) {
    return gamedata::parseDecimal(text.c_str());
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

// Made on first use. The static pointer owns the one reference that new gives, and destroyInstance
// drops it.
ScenarioLayerResourcePreloader* ScenarioLayerResourcePreloader::getInstance() {
    if (!s_instance) s_instance = new ScenarioLayerResourcePreloader();
    return s_instance;
}

void ScenarioLayerResourcePreloader::destroyInstance() {
    if (!s_instance) return;
    ScenarioLayerResourcePreloader* gone = s_instance;
    // Cleared before the release, so that code running during destruction finds no instance. The
    // release need not destroy the object: processPrinceQueue holds a reference of its own while a
    // picture reloads.
    s_instance = nullptr;
    gone->release();
}

// Asks without creating, unlike getInstance.
bool ScenarioLayerResourcePreloader::hasInstance() {
    return s_instance != nullptr;
}

ScenarioLayerResourcePreloader::~ScenarioLayerResourcePreloader() {
    // No walk step may run on a preloader that is gone, and no loader may report to it.
    scheduler()->unschedule(schedule_selector(ScenarioLayerResourcePreloader::invokeNextTextLoading), this);
    scheduler()->unschedule(
        schedule_selector(ScenarioLayerResourcePreloader::invokeNextTextLoadingNonResource), this);
    // The completion lambda set in loadStoryText holds a bare this, and both listeners are this
    // object.
    for (auto& loader : _textLoaders) {
        loader->setCallbackOnComplete(nullptr);
        loader->setConnectionEventLister(nullptr);
        loader->setWaitEventListener(nullptr);
    }
}

void ScenarioLayerResourcePreloader::loadResources(std::int64_t unitId,
                                                   const std::function<void()>& callback) {
    loadStoryText(unitId, callback, false);
}

void ScenarioLayerResourcePreloader::loadStoryText(std::int64_t unitId, const std::function<void()>& callback,
                                                   bool nonResource) {
    // Puts getProgress back to 0 until the text is finished again.
    _textLoaded = false;
    // A null callback leaves the earlier one in place. The walk's steps pass null, so the callback
    // of the request that began the walk lasts to its end.
    if (callback) _callback = callback;
    // A cached unit is not asked for again. The finishing step then runs inside this call, so in
    // memopi mode the callback comes before it returns.
    if (_textCache.count(unitId)) {
        onFinishedLoadStoryText();
        return;
    }
    MStoryTextLoader* loader = MStoryTextLoader::create();
    loader->setCallbackOnComplete(
        [this, nonResource](const Lines& lines) { unitArrived(lines, nonResource); });
    loader->setConnectionEventLister(this);
    loader->setWaitEventListener(this);
    // Kept after the text has arrived, because the send item and the animations are read from the
    // loaders later. Stored before the request starts, so it is in place even if the answer comes
    // at once.
    _textLoaders.emplace_back(loader);
    loader->loadTextUnit(unitId);
}

void ScenarioLayerResourcePreloader::unitArrived(const Lines& lines, bool nonResource) {
    // Card ids are gathered even with nonResource set; that flag only leaves out the
    // EmotionalPrince pictures further down. Repeated ids do no harm, since onFinishedLoadVoice
    // removes them.
    if (!_memopiMode) {
        for (const MStoryText& line : lines)
            for (const std::string* id :
                 {&line.leftCharaImageId, &line.centerCharaImageId, &line.rightCharaImageId})
                _pendingCardIds.push_back(imageIdOf(*id));
    }
    // An empty answer has no front line to take the unit id from, so nothing is cached and the
    // text counts as finished.
    if (lines.empty()) {
        onFinishedLoadStoryText();
        return;
    }
    const std::int64_t unitId = lines.front().unitId;
    _textCache[unitId] = lines;
    // A line can lead on through its next unit and through its choices; 0 or less means no link. A
    // next unit of 12 with choices 13 and 0 queues 12 and 13.
    for (const MStoryText& line : lines) {
        if (line.nextUnitId > 0) _reservedUnits.push_back(line.nextUnitId);
        for (std::int64_t next : line.choiceNextUnitId)
            if (next > 0) _reservedUnits.push_back(next);
    }
    if (!_memopiMode && !nonResource) {
        for (const MStoryText& line : lines) {
            addCharacterCacheInfo(unitId, imageIdOf(line.leftCharaImageId), line.leftCharaFaceId);
            addCharacterCacheInfo(unitId, imageIdOf(line.centerCharaImageId), line.centerCharaFaceId);
            addCharacterCacheInfo(unitId, imageIdOf(line.rightCharaImageId), line.rightCharaFaceId);
        }
        loadCharacterCache(unitId);
    }
    // Looked at twice: in memopi mode the finishing step runs the callback at once, and a callback
    // that asks for more text may have queued units by the time it returns.
    if (_reservedUnits.empty()) {
        onFinishedLoadStoryText();
        if (_reservedUnits.empty()) return;
    }
    // Runs a single step after a tenth of a second; each arriving unit schedules the following
    // one. The step receives only a time, so nonResource is carried on by the choice of method.
    scheduler()->schedule(
        nonResource ? schedule_selector(ScenarioLayerResourcePreloader::invokeNextTextLoadingNonResource)
                    : schedule_selector(ScenarioLayerResourcePreloader::invokeNextTextLoading),
        this, 0.f, 0, 0.1f, false);
}

void ScenarioLayerResourcePreloader::invokeNextTextLoading(float) {
    // The queue may be empty by the time the step runs, and front() on an empty one is undefined.
    if (_reservedUnits.empty()) return;
    const std::int64_t unitId = _reservedUnits.front();
    _reservedUnits.pop_front();
    loadStoryText(unitId, nullptr, false);
}

// The same step for a walk without pictures: passing true keeps the units that follow free of them
// as well.
void ScenarioLayerResourcePreloader::invokeNextTextLoadingNonResource(float) {
    if (_reservedUnits.empty()) return;
    const std::int64_t unitId = _reservedUnits.front();
    _reservedUnits.pop_front();
    loadStoryText(unitId, nullptr, true);
}

// Ends the text part and starts the downloads. Each one is started from the completion of the one
// before.
void ScenarioLayerResourcePreloader::onFinishedLoadStoryText() {
    _textLoaded = true;
    if (_memopiMode) {
        if (_callback) _callback();
        return;
    }
    _voiceLoader.registerStoryId(_storyId);
    _voiceLoader.startDownload([this] {
        // Gathered from the whole cache, so units from earlier requests count too. Repeats are
        // kept: stills 5, 0 and 5 with an escort still of 9 give 5, 5, 9.
        std::list<int> stillIds;
        for (const auto& [unitId, lines] : _textCache)
            for (const MStoryText& line : lines)
                if (line.stillId != 0) stillIds.push_back(line.stillId);
        const int escortStill = StoryStillLogic::getEscortStillId(static_cast<long>(_storyId));
        if (escortStill > 0) stillIds.push_back(escortStill);
        _stillLoader.load(stillIds, [this] { onFinishedLoadVoice(); });
    });
}

// Runs when the stills are done, not right after the voices.
void ScenarioLayerResourcePreloader::onFinishedLoadVoice() {
    // unique drops only equal neighbours, hence the sort: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
    std::sort(_pendingCardIds.begin(), _pendingCardIds.end());
    _pendingCardIds.erase(std::unique(_pendingCardIds.begin(), _pendingCardIds.end()), _pendingCardIds.end());
    for (std::int64_t cardId : _pendingCardIds)
        _cardPreloader.registerCard(static_cast<long>(cardId), ResourcePreloader::FLAG_CPK, false);
    // Emptied so that a later pass registers only the cards of units that arrive after this one.
    _pendingCardIds.clear();
    _cardPreloader.download(
        [this] {
            // The pictures start to reload only now that the card files have been downloaded. The
            // callback does not wait for them, as they reload asynchronously.
            processPrinceQueue();
            if (_callback) _callback();
        },
        false, true);
}

void ScenarioLayerResourcePreloader::getMStoryText(std::int64_t unitId,
                                                   const std::function<void(const Lines&)>& receiver,
                                                   bool nonResource) {
    // Drops the callback of an earlier request, even when the lines are cached and no new one is
    // set.
    _callback = nullptr;
    auto cached = _textCache.find(unitId);
    if (cached != _textCache.end()) {
        if (receiver) receiver(cached->second);
        return;
    }
    loadStoryText(
        unitId,
        [this, unitId, receiver] {
            // Looked up again, because an empty answer caches nothing; the receiver then gets an
            // empty list. For a unit not yet cached, it is called only at the end of the finishing
            // step, downloads included.
            auto it = _textCache.find(unitId);
            if (receiver) receiver(it != _textCache.end() ? it->second : Lines());
        },
        nonResource);
}

MStoryTextSendItem ScenarioLayerResourcePreloader::getMStoryTextSendItem(std::int64_t unitId) const {
    MStoryTextSendItem found;
    // Goes through every loader, so the last match wins; without one, a default item is returned.
    for (const auto& loader : _textLoaders) {
        MStoryTextSendItem item = loader->getSendItem();
        if (item.unitId == unitId) found = item;
    }
    return found;
}

std::vector<MStoryTextAnimation>
ScenarioLayerResourcePreloader::getMStoryTextAnimation(std::int64_t unitId) const {
    std::vector<MStoryTextAnimation> found;
    for (const auto& loader : _textLoaders) {
        std::vector<MStoryTextAnimation> list = loader->getStoryTextAnimationList();
        // A list is recognised by the unit of its first entry, so empty lists are passed over
        // before front() is read.
        if (!list.empty() && list.front().unitId == unitId) found = std::move(list);
    }
    return found;
}

// Stays at 0 while text is loading, then covers 0.3 to 1. The three downloads are weighted by
// their number of targets: 10 voices half done and 10 cards not begun give 5 / 20 = 0.25, so 0.3 +
// 0.7 * 0.25 = 0.475. With no targets the answer is 1, which also avoids dividing by zero.
float ScenarioLayerResourcePreloader::getProgress() const {
    if (!_textLoaded) return 0.f;
    const int voices = _voiceLoader.getTargetNumAll();
    const int stills = _stillLoader.getTargetNumAll();
    const int cards = _cardPreloader.getTargetNumAll();
    const int n = voices + stills + cards;
    if (n <= 0) return 1.f;
    const float p = (_voiceLoader.getProgressAll() * voices + _stillLoader.getProgressAll() * stills +
                     _cardPreloader.getProgressAll() * cards) /
                    static_cast<float>(n);
    return 0.3f + 0.7f * p;
}

// Keeps one picture per card within a unit. Card 7 with face 1 and later with face 3 gives a
// single picture, with face 3 added to its preloads. A card id of 0 stands for an empty place.
void ScenarioLayerResourcePreloader::addCharacterCacheInfo(std::int64_t unitId, std::int64_t cardId,
                                                           int faceId) {
    if (cardId == 0) return;
    Pictures& pictures = _characterCache[unitId];
    for (const engine::RefPtr<EmotionalPrince>& picture : pictures) {
        if (picture->getCardId() == cardId) {
            picture->addPreloadFaceId(faceId);
            return;
        }
    }
    EmotionalPrince* picture = EmotionalPrince::create(CardViewSituationType(0));
    if (!picture) {
        engine::log(engine::LogLevel::Error, "ScenarioLayerResourcePreloader: no picture for card %lld",
                    static_cast<long long>(cardId));
        return;
    }
    picture->setCardId(static_cast<long>(cardId));
    picture->setFaceId(faceId);
    pictures.emplace_back(picture);
}

// Only queues the unit's pictures; processPrinceQueue does the reloading. A unit without pictures
// adds nothing.
void ScenarioLayerResourcePreloader::loadCharacterCache(std::int64_t unitId) {
    auto it = _characterCache.find(unitId);
    if (it == _characterCache.end()) return;
    for (const engine::RefPtr<EmotionalPrince>& picture : it->second)
        _princeQueue.push_back(picture.get());
}

void ScenarioLayerResourcePreloader::processPrinceQueue() {
    // A later resource pass while a picture reloads leaves the queue to the running chain:
    // a second chain would reload the same front picture and pop one it never loaded.
    if (_princeQueue.empty() || _princeReloading) return;
    // One picture at a time; our own reference keeps us through a destroyInstance() meanwhile,
    // and a count of 1 then means nobody wants the rest of the queue.
    retain();
    // Set before the reload starts: a reload that finished at once would clear it first, and
    // setting it afterwards would block the queue.
    _princeReloading = true;
    _princeQueue.front()->reloadAsync([this] {
        _princeQueue.pop_front();
        _princeReloading = false;
        // If destroyInstance ran meanwhile, the count has gone from 2 to 1 and the chain stops.
        // The release after it may then delete this object, so nothing may follow it.
        if (getReferenceCount() > 1) processPrinceQueue();
        release();
    });
}

// Queues and reloads at once, without the downloads that come first on the normal way.
void ScenarioLayerResourcePreloader::tutorialLoadCharacterCache(std::int64_t unitId) {
    loadCharacterCache(unitId);
    processPrinceQueue();
}

// Applies to voices and stills; the card preloader is left as it is.
void ScenarioLayerResourcePreloader::setEnableRetry(bool enable) {
    const int mode = enable ? PelmoraDownloader::RETRY_PAUSE : PelmoraDownloader::RETRY_COUNT_AS_DONE;
    _voiceLoader.setRetryMode(mode);
    _stillLoader.setRetryMode(mode);
}

// The text loaders report to this object, and these methods hand each event on unchanged to the
// listener. With none set, the event is dropped.
void ScenarioLayerResourcePreloader::eventConnectionStart(std::string apiPath) {
    if (_connectionListener) _connectionListener->eventConnectionStart(apiPath);
}
void ScenarioLayerResourcePreloader::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (_connectionListener) _connectionListener->eventConnectionEnd(apiPath, request);
}
void ScenarioLayerResourcePreloader::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (_connectionListener) _connectionListener->eventConnectionError(apiPath, request);
}
void ScenarioLayerResourcePreloader::eventConnectionReview() {
    if (_connectionListener) _connectionListener->eventConnectionReview();
}
void ScenarioLayerResourcePreloader::eventConnectionUpdateApplication() {
    if (_connectionListener) _connectionListener->eventConnectionUpdateApplication();
}
void ScenarioLayerResourcePreloader::eventConnectionUpdateResource() {
    if (_connectionListener) _connectionListener->eventConnectionUpdateResource();
}
void ScenarioLayerResourcePreloader::eventConnectionUpdateMaster(bool flag) {
    if (_connectionListener) _connectionListener->eventConnectionUpdateMaster(flag);
}
// Maintenance is passed on as well. The request layer has no handling of its own for it (it
// only tells its listener, and sends no end event): unheard here, the reader would never
// learn the lines are not coming and would wait behind its loading screen for good.
void ScenarioLayerResourcePreloader::eventConnectionMaintenance(const engine::ValueMap& map) {
    if (_connectionListener) _connectionListener->eventConnectionMaintenance(map);
}
void ScenarioLayerResourcePreloader::eventConnectionRetryNotify(engine::Ref* request, bool retry) {
    if (_connectionListener) _connectionListener->eventConnectionRetryNotify(request, retry);
}
// Scene changes go to a listener of their own, so either listener may be set without the other.
void ScenarioLayerResourcePreloader::waitrunWithScene(const SceneBuildInfo& info) {
    if (_waitListener) _waitListener->waitrunWithScene(info);
}
void ScenarioLayerResourcePreloader::waitchangeScene(const SceneBuildInfo& info) {
    if (_waitListener) _waitListener->waitchangeScene(info);
}
void ScenarioLayerResourcePreloader::waitPushScene(const SceneBuildInfo& info) {
    if (_waitListener) _waitListener->waitPushScene(info);
}
void ScenarioLayerResourcePreloader::waitPopScene() {
    if (_waitListener) _waitListener->waitPopScene();
}
void ScenarioLayerResourcePreloader::waitChangePreviousScene() {
    if (_waitListener) _waitListener->waitChangePreviousScene();
}
