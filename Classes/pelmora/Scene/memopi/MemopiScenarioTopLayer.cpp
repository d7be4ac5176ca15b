/*
 * Gives the shared story opening its memory-piece details: the story to load, the title card and
 * its texts, the cover shown meanwhile and the reader to go on to. Everything about the story to
 * open comes from the screen's own parameter. Without one, the story id and the return scene fall
 * back to 0.
 */
#include "Classes/pelmora/Scene/memopi/MemopiScenarioTopLayer.h"

#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"

MemopiScenarioTopLayer* MemopiScenarioTopLayer::create() {
    return engine::createAutoreleased<MemopiScenarioTopLayer>();
}

std::int64_t MemopiScenarioTopLayer::openingStoryId() const {
    return _sceneParameter ? _sceneParameter->storyId : 0;
}

std::string MemopiScenarioTopLayer::startPartFile() const {
    return ownStartPartFile(kDefaultStartPart);
}

// Only the subtitle and the title are used here; the card's nodes for a plain chapter number and
// an episode are hidden.
void MemopiScenarioTopLayer::fillStartPart(PartsBase* part) {
    part->setText("txt_ChapterNumber2", _story.storySubtitle);
    part->setNodeVisible("txt_ChapterNumber2", true);
    part->setNodeVisible("txt_ChapterNumber", false);
    part->setNodeVisible("txt_Episode", false);
    part->setTextColor("txt_title", engine::Color3B(255, 255, 255));
    part->setText("txt_title", _story.storyTitle);
}

int MemopiScenarioTopLayer::readerReturnScene() const {
    return _sceneParameter ? _sceneParameter->parentSceneType : 0;
}

void MemopiScenarioTopLayer::changeToReader() {
    // The reader gets a new parameter with copied values, since this screen's own one belongs to
    // the scene history.
    auto* next = new MemopiScenarioLayerParameter();
    if (_sceneParameter) {
        next->storyId = _sceneParameter->storyId;
        next->memopiId = _sceneParameter->memopiId;
        next->parentSceneType = _sceneParameter->parentSceneType;
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_MEMOPI_SCENARIO, next));
}

void MemopiScenarioTopLayer::showOpeningCover() {
    auto progress = [] { return ScenarioLayerResourcePreloader::getInstance()->getProgress(); };
    showLoadingLayerWithTipsCategory(static_cast<ConfigTips::Category>(0), progress, 0.f, 0.f, true);
    // Without its landscape layout no cover comes up, and the hiding that leads on to the title
    // card would wait for one for good: the upright cover stands in.
    LoadingLayerModule* loading = getLoadingLayerModule();
    // A module without a loading part means that the landscape cover did not come up.
    if (loading && !loading->getLoadingPart())
        showLoadingLayerWithTipsCategory(static_cast<ConfigTips::Category>(0), progress, 0.f, 0.f, false);
}
