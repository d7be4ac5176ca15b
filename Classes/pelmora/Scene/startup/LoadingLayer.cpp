/*
 * Takes the scene through three states: DOWNLOADING from the start, PRELOADING once the download
 * group has ended, FINISHED when the preloader reports that it is done. The loading display pulls
 * its value from getProgress through a callback. setSceneParameter has to come before onEnter,
 * since the next scene's type decides what is registered, which display is shown and where the
 * scene leads.
 */
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"

#include "Classes/pelmora/core/PelmoraPreloader.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Scheduler.h"

namespace {
// Seconds before the first preload poll.
constexpr float kPollDelay = 1.0f;
constexpr const char* kPollKey = "LoadingLayer.nextScene";
constexpr const char* kLeaveKey = "LoadingLayer.leave";
// Card archives and voice banks of the battle's members.
constexpr unsigned kQuestMemberFlags = ResourcePreloader::FLAG_CPK | ResourcePreloader::FLAG_ACB;
} // namespace

LoadingLayer* LoadingLayer::create() {
    return engine::createAutoreleased<LoadingLayer>();
}

void LoadingLayer::setSceneParameter(LoadingLayerParameter* parameter) {
    // The values are copied, so the caller's parameter is not needed afterwards; null leaves the
    // present ones in place.
    if (!parameter) return;
    _param.tipsPlaceType = parameter->tipsPlaceType;
    _param.text = parameter->text;
    _param.nextSceneType = parameter->nextSceneType;
}

void LoadingLayer::onEnter() {
    // The purge comes before the next scene's items are loaded; later on it could drop them again.
    PurgeUtil::purgeCachedDataWithoutFont();
    PelmoraCoreLayer::onEnter();
    ResourcePreloader* preloader = getResourcePreloader();
    if (_param.nextSceneType == SCENE_QUEST_BATTLE) preloader->registerQuestMember(kQuestMemberFlags);
    // The preloader calls back once its download group has ended, also when nothing was missing.
    preloader->download([this] { startPreload(); }, false, true);
    auto progress = [this] { return getProgress(); };
    if (_param.nextSceneType == SCENE_TUTORIAL_QUEST_BATTLE ||
        _param.nextSceneType == SCENE_TUTORIAL_SECOND_QUEST_BATTLE)
        showLoadingLayerWithTipsCategory(static_cast<ConfigTips::Category>(0), progress, 0, 0, false);
    else
        showPrinceLoadingLayerWithTipsCategory(static_cast<TipsPlaceType>(_param.tipsPlaceType), progress, 0,
                                               0);
}

void LoadingLayer::startPreload() {
    // A second callback is ignored; it would start the preload and the poll again.
    if (_loadingState != DOWNLOADING) return;
    _loadingState = PRELOADING;
    PelmoraPreloader::getInstance()->preloadSceneItems(_param.nextSceneType);
    // Interval 0 with endless repeat means a poll on each frame once kPollDelay has passed, until
    // nextScene unschedules it by its key.
    schedule([this](float dt) { nextScene(dt); }, 0.0f, engine::kRepeatForever, kPollDelay, kPollKey);
}

// Each phase fills half of the bar. With both sources as fractions, a download at 0.6 shows 0.3;
// once it is complete, a preload at 0.4 shows 0.5 + 0.2 = 0.7.
float LoadingLayer::getProgress() const {
    switch (_loadingState) {
    case DOWNLOADING:
        return 0.5f * resourcePreloader->getProgressAll();
    case PRELOADING:
        return 0.5f * resourcePreloader->getProgressAll() +
               0.5f * PelmoraPreloader::getInstance()->getProgress();
    default:
        return 1.0f;
    }
}

void LoadingLayer::nextScene(float) {
    if (!PelmoraPreloader::getInstance()->isFinished()) return;
    _loadingState = FINISHED;
    // Without this the poll would come back on the next frame and set up the leaving again.
    unschedule(kPollKey);
    // The type is copied so that the delayed change does not read from the layer.
    const int next = _param.nextSceneType;
    scheduleOnce(
        [next](float) { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(next, nullptr)); },
        kLeaveDelay, kLeaveKey);
}
