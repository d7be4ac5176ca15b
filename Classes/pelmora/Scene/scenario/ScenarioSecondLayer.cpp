#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"

#include "Classes/pelmora/Config/ConfigTutorialState.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/BlurShader.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr const char* kBackgroundFolder = "images/backgrounds/";

} // namespace

ScenarioSecondLayer* ScenarioSecondLayer::create() {
    auto* layer = new ScenarioSecondLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ScenarioSecondLayer::~ScenarioSecondLayer() {
    unscheduleAllCallbacks();
    if (ScenarioLayerResourcePreloader::hasInstance()) {
        // A script load still on its way must not report to a screen that is gone.
        ScenarioLayerResourcePreloader* preloader = ScenarioLayerResourcePreloader::getInstance();
        preloader->setConnectionEventLister(nullptr);
        preloader->setWaitEventListener(nullptr);
    }
    removeEffectAction(_startAnimParts.get());
}

bool ScenarioSecondLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void ScenarioSecondLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    PurgeUtil::purgeCachedDataWithoutFont();
    const std::int64_t storyId = _sceneParameter ? _sceneParameter->storyId : 0;
    _story = MStoryDao::isById(storyId) ? MStoryDao::selectById(storyId) : MStory();
    showPrinceLoadingLayerWithTipsCategory(
        TIPS_PLACE_STORY, [] { return ScenarioLayerResourcePreloader::getInstance()->getProgress(); }, 0.f,
        0.2f);
    const bool tutorialDone = ConfigTutorialState::getInstance()->isForceTutorialFinished();
    if (!_story.startBackgroundImageFile.empty()) {
        ResourcePreloader* preloader = getResourcePreloader();
        preloader->registerBackgroundImage(_story.startBackgroundImageFile);
        preloader->download(
            [this, tutorialDone] {
                setupBackgroundImage();
                if (tutorialDone) loadStoryTextData();
            },
            false, true);
    } else if (tutorialDone) {
        loadStoryTextData();
    }
    // waits for the tutorial script: while the first-run tutorial runs, the script of its
    // story is not asked for here.
    schedule(schedule_selector(ScenarioSecondLayer::waitLoading), 0.1f, engine::kRepeatForever, 0.f);
}

void ScenarioSecondLayer::setupBackgroundImage() {
    auto* sprite = dynamic_cast<engine::Sprite*>(getObject("backgroundImg"));
    if (!sprite) return;
    // The name is master text: it names a file inside the backgrounds folder or nothing.
    std::string path;
    if (!SafePathJoin::join(kBackgroundFolder, _story.startBackgroundImageFile, path)) {
        engine::log(engine::LogLevel::Warn, "ScenarioSecondLayer: start picture name refused: %s",
                    _story.startBackgroundImageFile.c_str());
        return;
    }
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return;
    setImg(sprite, path.c_str());
    if (!PelmoraResourceUtil::needToBlurImage(_story.startBackgroundImageFile) || !sprite->getParent())
        return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::RenderTexture* blurred = BlurShader::blurCreate(
        sprite, sprite->getPosition(), engine::Vec2(visible.width / 2, visible.height / 2), 1);
    if (!blurred) return;
    sprite->getParent()->addChild(blurred, -2147483647 - 1);
    sprite->removeFromParentAndCleanup(true);
}

void ScenarioSecondLayer::loadStoryTextData() {
    ScenarioLayerResourcePreloader* preloader = ScenarioLayerResourcePreloader::getInstance();
    preloader->setConnectionEventLister(this);
    preloader->setWaitEventListener(this);
    preloader->setStoryId(_story.storyId);
    preloader->loadResources(_story.firstTextUnitId, [this] { _isStoryLoaded = true; });
}

void ScenarioSecondLayer::waitLoading(float) {
    if (!_isStoryLoaded) return;
    unschedule(schedule_selector(ScenarioSecondLayer::waitLoading));
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kAfterLoadDelay), engine::CallFunc::create([this] {
            setNodeVisible("background", false);
            hideLoadingLayer(
                [this] {
                    createScenarioSecondParts();
                    if (!_story.animationCcbFile.empty() && _startAnimParts) {
                        _startAnimParts->setAnimCallback([this](const char*) { goNextScene(0.f); });
                        _startAnimParts->runAnimationsForSequenceNamed("Default Timeline", 0.f);
                    } else {
                        scheduleOnce(schedule_selector(ScenarioSecondLayer::goNextScene),
                                     kDefaultPartDuration);
                    }
                },
                0.2f, 0.2f);
        })));
}

void ScenarioSecondLayer::createScenarioSecondParts() {
    engine::Node* holder = getObject("node_Effect");
    if (!holder) return;
    setNodeVisible("background", true);
    const bool ownPart = !_story.animationCcbFile.empty();
    const std::string file =
        ownPart ? "ccbi/parts/anim/scenario/" + _story.animationCcbFile : kDefaultStartPart;
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(file.c_str()));
    if (!part) {
        engine::log(engine::LogLevel::Warn, "ScenarioSecondLayer: start part %s could not be read",
                    file.c_str());
        return;
    }
    _startAnimParts.reset(part);
    part->setText("txt_title", _story.storyTitle);
    if (_story.storyType != 0) {
        if (!ownPart) {
            part->setText("txt_ChapterNumber2", _story.storySubtitle);
            part->setNodeVisible("txt_ChapterNumber2", true);
            part->setNodeVisible("txt_ChapterNumber", false);
            part->setNodeVisible("txt_Episode", false);
            part->setTextColor("txt_title", engine::Color3B(255, 255, 255));
        }
    } else {
        const int episode = episodeNumber();
        if (episode >= 0) {
            part->setText("txt_Episode", PelmoraFormat::format(
                                             CCINIParserManager::getInstance()->getCNLang("01347"), episode));
            part->setNodeVisible("txt_Episode", true);
        }
        part->setText("txt_ChapterNumber", _story.storySubtitle);
        part->setNodeVisible("txt_ChapterNumber2", false);
    }
    part->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->addChild(part);
}

int ScenarioSecondLayer::episodeNumber() const {
    const std::int64_t questId = _sceneParameter ? _sceneParameter->questId : 0;
    if (questId == 111) return _story.storyId == 10000104 ? 2 : _story.storyId == 10000106 ? 3 : 1;
    const std::int64_t groupId = MQuestDao::isById(questId) ? MQuestDao::selectById(questId).questGroupId : 0;
    const MQuestGroup& group = MQuestGroupDao::selectById(groupId);
    auto mainStory = [](int type) { return type == 0 || type == 17; };
    if (!mainStory(group.questGroupType)) return -1;
    auto [begin, end] = MQuestGroupDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.questRootId == group.questRootId && mainStory(it->second.questGroupType) &&
            it->second.questGroupId == groupId)
            return it->second.questRootSeqNo;
    return 0;
}

void ScenarioSecondLayer::goNextScene(float) {
    if (_isLeaving) return;
    _isLeaving = true;
    unscheduleAllCallbacks();
    auto* next = new ScenarioLayerParameter();
    if (_sceneParameter) {
        next->userCardId = _sceneParameter->userCardId;
        next->nextSceneType = _sceneParameter->nextSceneType;
        next->campaignId = _sceneParameter->campaignId;
        next->storyId = _sceneParameter->storyId;
        next->questId = _sceneParameter->questId;
        next->questGroupId = _sceneParameter->questGroupId;
        next->cardStoryKind = _sceneParameter->cardStoryKind;
        next->cardId = _sceneParameter->cardId;
        next->cardStorySeqNo = _sceneParameter->cardStorySeqNo;
        next->cardStoryUserCardId = _sceneParameter->cardStoryUserCardId;
        next->isReadBack = _sceneParameter->isReadBack;
        next->storyIds = _sceneParameter->storyIds;
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, next));
}

void ScenarioSecondLayer::removeEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
}
