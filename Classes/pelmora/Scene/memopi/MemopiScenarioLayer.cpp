/*
 * Plays one story of a memory piece from its opening animation to the return to the parent scene.
 * Entering loads the text lines, behind a cover if they aren't at hand at once; the opening
 * animation follows, then the reading view, where touches turn pages. Reaching the end or skipping
 * reports the finish through ConfigScenario, and its reply starts the closing animation or the way
 * back. _isTouchEnabled gates input throughout, so whoever turns it off decides whether a tap can
 * come in between.
 */
#include "Classes/pelmora/Scene/memopi/MemopiScenarioLayer.h"

#include <climits>
#include <string_view>

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTextUnit.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiLoader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kStartAnimPart = "ccbi/parts/anim/scenario/storystartanimation_memopi";
constexpr const char* kEndAnimPart = "ccbi/parts/anim/scenario/storyend_memopi";

} // namespace

namespace names::MemopiScenarioLayer {
const std::string USER_NAME_PLACEHOLDER = "${USER_NAME}";
} // namespace names::MemopiScenarioLayer

namespace {
// The layer keeps no pointer to the opening part; onTouchBegan and endStartAnim look it up by this
// tag.
constexpr int kStartAnimTag = 1000;
// An unknown id gives a blank story instead of a failed lookup. Callers pass 0 when the scene has
// no parameter.
MStory storyOf(std::int64_t storyId) {
    return MStoryDao::isById(storyId) ? MStoryDao::selectById(storyId) : MStory();
}
} // namespace

MemopiScenarioLayer* MemopiScenarioLayer::create() {
    return engine::createAutoreleased<MemopiScenarioLayer>();
}

MemopiScenarioLayer::MemopiScenarioLayer() : _memopiLoader(new MemopiLoader()) {}

MemopiScenarioLayer::~MemopiScenarioLayer() {
    ConfigScenario* scenario = ConfigScenario::getInstance();
    // Clears the delegate only if it is still this layer, so another one set in the meantime is
    // kept. Without this, a late reply would be sent to a destroyed object.
    if (scenario->getDelegate() == this) scenario->setDelegate(nullptr);
    // Dropping the preloader drops the units the opening left cached.
    ScenarioLayerResourcePreloader::destroyInstance();
    PurgeUtil::purgeCachedDataWithoutFont();
    _pageFinishedHandler = nullptr;
    unschedule(schedule_selector(MemopiScenarioLayer::checkFinishPreload));
    // The loader is created in the constructor and owned by this layer alone, through a raw
    // pointer.
    delete _memopiLoader;
}

bool MemopiScenarioLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler MemopiScenarioLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    // The names must match those in the layout, since they are the only link between a button and
    // its handler. A control aimed at another target gets null.
    static constexpr handlertable::Button<MemopiScenarioLayer> kButtons[] = {
        {"onClickedMenuOpenButton", &MemopiScenarioLayer::onClickedMenuOpenButton},
        {"onClickedMenuCloseButton", &MemopiScenarioLayer::onClickedMenuCloseButton},
        {"onClickedHideButton", &MemopiScenarioLayer::onClickedHideButton},
        {"onClickedSkipButton", &MemopiScenarioLayer::onClickedSkipButton},
        {"onClickedUpButton", &MemopiScenarioLayer::onClickedUpButton},
        {"onClickedDownButton", &MemopiScenarioLayer::onClickedDownButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void MemopiScenarioLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The reading interface stays hidden through loading and opening; setupDispData shows it.
    setNodeVisible("_uiBaseNode", false);
    setNodeVisible("_menuButton", true);
    setNodeVisible("_menuTopBaseNode", false);
    setNodeVisible("_txtTheEndLeft", false);
    setNodeVisible("_txtTheEndRight", false);
    setNodeVisible("node_touch_announce", false);
    _story = storyOf(_sceneParameter ? _sceneParameter->storyId : 0);
    setupStartAnim();
}

void MemopiScenarioLayer::keyBackClicked(engine::Event*) {
    // The back key has no effect while a story is read.
    pressedBack(nullptr);
}

// --- loading

void MemopiScenarioLayer::setupStartAnim() {
    _story = storyOf(_sceneParameter ? _sceneParameter->storyId : 0);
    // Cleared before the request because the callback may run inside the call itself. If the flag
    // is true right afterwards, the text was already there and no cover is needed.
    _isTextLoaded = false;
    loadStoryTextMaster(
        _story.firstTextUnitId, [this] { _isTextLoaded = true; }, false);
    if (_isTextLoaded) {
        // The opening screen left the unit cached: no cover.
        if (!_storyLines.empty()) {
            updateBGM(_storyLines.front());
            playStartAnim();
        }
        return;
    }
    showPrinceLoadingLayerWithTipsCategory(
        TIPS_PLACE_STORY, [] { return ScenarioLayerResourcePreloader::getInstance()->getProgress(); }, 0.f,
        0.2f);
    // Otherwise the flag is polled until the lines have arrived. If the unit turns out empty, the
    // flag stays false and polling goes on while the player decides whether to retry.
    schedule(schedule_selector(MemopiScenarioLayer::checkFinishPreload), kPreloadPoll, engine::kRepeatForever,
             0.f);
}

// Stops its own polling before it hides the cover, so the opening is started once. The music and
// animation wait until the cover has gone.
void MemopiScenarioLayer::checkFinishPreload(float) {
    if (!_isTextLoaded) return;
    unschedule(schedule_selector(MemopiScenarioLayer::checkFinishPreload));
    scenariotext::hideCoverAfterLoad(this, [this] {
        if (_storyLines.empty()) return;
        updateBGM(_storyLines.front());
        playStartAnim();
    });
}

// Requests a unit and stores its lines; onLoaded runs only if there are some. An empty unit opens
// a popup that either leaves for the top scene or repeats this call with the same arguments, so
// onLoaded may come much later or not at all.
void MemopiScenarioLayer::loadStoryTextMaster(std::int64_t unitId, std::function<void()> onLoaded,
                                              bool flag) {
    scenariotext::request(
        this, _story.storyId, unitId, flag, [this, unitId, onLoaded, flag](const scenariotext::Lines& lines) {
            setStoryLines(lines);
            if (_storyLines.empty()) {
                engine::log(engine::LogLevel::Warn, "MemopiScenarioLayer: unit %lld has no lines",
                            static_cast<long long>(unitId));
                scenariotext::showEmptyUnitPopup(
                    this, {"01316", "01317", "01318", ""},
                    [this] {
                        changeSceneWithRotationCheck([] {
                            ApplicationManager::getInstance()->changeSceneExec(
                                SceneBuildInfo(SCENE_APP_TOP, nullptr));
                        });
                    },
                    [this, unitId, onLoaded, flag] { loadStoryTextMaster(unitId, onLoaded, flag); });
                return;
            }
            if (onLoaded) onLoaded();
        });
}

// --- the opening

void MemopiScenarioLayer::playStartAnim() {
    const std::int64_t memopiId = _sceneParameter ? _sceneParameter->memopiId : 0;
    // The picture must be loaded before anything is shown, because the background and the three
    // sprites of the opening all use its path.
    _memopiLoader->load(memopiId, [this](std::int64_t id) {
        const std::string path = _memopiLoader->getMemopiImagePath(static_cast<long>(id));
        setImg("_backgroundImage", path);
        auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kStartAnimPart));
        if (!part) {
            // Without its opening the story is still read.
            engine::log(engine::LogLevel::Warn, "MemopiScenarioLayer: %s could not be read", kStartAnimPart);
            setupDispData();
            return;
        }
        // Natural end of the animation. A tap ends it through the same method with true.
        part->setAnimCallback([this](const char*) { endStartAnim(false); });
        if (engine::LayoutAnimationManager* timelines = part->getAnimationManager())
            timelines->setDocumentControllerName("Default Timeline");
        part->setTag(kStartAnimTag);
        for (const char* sprite : {"memopi_img_1", "memopi_img_2", "memopi_img_3"})
            part->setImg(sprite, path);
        addChild(part);
        _isStartAnimShowing = true;
        // Touches are let in from here on, so that a tap can cut the opening short.
        _isTouchEnabled = true;
    });
}

// Can be reached by the animation's end and by a tap. The guard lets the first one through and
// makes a second call do nothing, so setupDispData isn't run twice.
void MemopiScenarioLayer::endStartAnim(bool stopped) {
    auto* part = dynamic_cast<PartsBase*>(getChildByTag(kStartAnimTag));
    if (!_isStartAnimShowing || !part) return;
    if (stopped) {
        PelmoraSoundManager::getInstance()->playSE("11001", false);
        part->stopAllActions();
    }
    _isStartAnimShowing = false;
    // The part stops reporting before it is removed, so its animation can't call back while it is
    // being taken down.
    part->clearAnimationManagerDelegate();
    part->removeFromParentAndCleanup(true);
    setupDispData();
}

// Passes from the opening to reading, whether the animation ended, was tapped away or couldn't be
// loaded.
void MemopiScenarioLayer::setupDispData() {
    setNodeVisible("_uiBaseNode", true);
    setupMainMessage();
    playScenario();
    updateArrowBtn();
    ConfigScenario* scenario = ConfigScenario::getInstance();
    // The reset comes first, as it would otherwise clear the story id set on the next line.
    scenario->resetChoiceInfo();
    scenario->choiceStoryId = _sceneParameter ? _sceneParameter->storyId : 0;
    scenario->choiceUserCardId = 0;
}

void MemopiScenarioLayer::playScenario() {
    // Ends actions still running on the layer before the story starts, and the cached data is
    // purged so that reading begins with more memory free.
    stopAllActions();
    PurgeUtil::purgeCachedDataWithoutFont();
    _story = storyOf(_sceneParameter ? _sceneParameter->storyId : 0);
    _userName = TMyAccountDao::selectMyTAccount().characterName;
    // Input is closed again before the story starts, although the opening had let touches in.
    _isTouchEnabled = false;
    startPlayScenario();
}

// --- input

void MemopiScenarioLayer::dumpProperties(engine::DumpWriter& out) const {
    PelmoraCoreLayer::dumpProperties(out);
    if (!_isTouchEnabled) out.add("enabled", false);
}

// Acts on touch down and returns false on every path, so no move or end of the touch is followed.
// The order of the tests matters: each earlier case uses up the tap, so the tap that ends the
// opening or brings back the interface doesn't also turn a page.
bool MemopiScenarioLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_isTouchEnabled) return false;
    if (_isStartAnimShowing && dynamic_cast<PartsBase*>(getChildByTag(kStartAnimTag))) {
        endStartAnim(true);
        return false;
    }
    // After the hide button, the next tap anywhere only brings the interface back.
    if (!getNodeVisible("_uiBaseNode")) {
        PelmoraSoundManager::getInstance()->playSE("11001", false);
        setNodeVisible("_uiBaseNode", true);
        return false;
    }
    auto inside = [touch](engine::Node* area) {
        if (!touch || !area || !area->getParent()) return false;
        // A bounding box is given in the parent's coordinates, so the touch is converted to those
        // and not to the area's own.
        return area->getBoundingBox().containsPoint(
            area->getParent()->convertToNodeSpace(touch->getLocation()));
    };
    if (inside(getObject("swipe_up_response_area"))) {
        clickUpArrow();
        return false;
    }
    if (inside(getObject("swipe_down_response_area"))) {
        clickDownArrow();
        return false;
    }
    // The story finishes only from the newest page. With page 5 the newest and page 3 shown after
    // scrolling back, the tap goes to handleScreenTapped instead. Input is closed first, so a
    // second tap can't send the finish again.
    if (_shownPageIndex == _newestPageIndex && _isEndReached) {
        _isTouchEnabled = false;
        sendStoryFinish();
        return false;
    }
    handleScreenTapped();
    return false;
}

void MemopiScenarioLayer::sendStoryFinish() {
    _storyFinishSent = true;
    ConfigScenario* scenario = ConfigScenario::getInstance();
    // Set before sending, so that the reply comes to eventConnectionEnd of this layer.
    scenario->setDelegate(this);
    scenario->sendTo(ConfigScenario::kFinishPath.c_str());
}

void MemopiScenarioLayer::onClickedMenuOpenButton(engine::Ref*, unsigned int) {
    // The menu and its open button replace each other: one is shown exactly when the other is
    // hidden by these two handlers.
    if (!_isTouchEnabled) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    setNodeVisible("_menuButton", false);
    setNodeVisible("_menuTopBaseNode", true);
}

void MemopiScenarioLayer::onClickedMenuCloseButton(engine::Ref*, unsigned int) {
    if (!_isTouchEnabled) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false);
    setNodeVisible("_menuButton", true);
    setNodeVisible("_menuTopBaseNode", false);
}

void MemopiScenarioLayer::onClickedHideButton(engine::Ref*, unsigned int) {
    if (!_isTouchEnabled) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    setNodeVisible("_uiBaseNode", false);
}

void MemopiScenarioLayer::onClickedSkipButton(engine::Ref* sender, unsigned int) {
    if (!_isTouchEnabled) return;
    _isTouchEnabled = false;
    // Must be set before the finish is sent, as showStoryEndAnim reads it when the reply comes in
    // and then leaves out the closing animation.
    _isSkipped = true;
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    PelmoraSoundManager::getInstance()->playSE("11002", false);
    sendStoryFinish();
}

void MemopiScenarioLayer::onClickedUpButton(engine::Ref*, unsigned int) {
    if (_isTouchEnabled) clickUpArrow();
}

void MemopiScenarioLayer::onClickedDownButton(engine::Ref*, unsigned int) {
    if (_isTouchEnabled) clickDownArrow();
}

// --- the end

void MemopiScenarioLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Replies to other paths are ignored, so only the finish call moves the scene on.
    if (apiPath == ConfigScenario::kFinishPath) showStoryEndAnim();
}

void MemopiScenarioLayer::showStoryEndAnim() {
    engine::Node* holder = getObject("node_story_end");
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kEndAnimPart));
    // Without a place for the animation, without its layout, or after a skip, the scene goes back
    // at once, so a missing layout can't trap the player here.
    if (!holder || !part || _isSkipped) {
        moveBackToParentScene();
        return;
    }
    setNodeVisible("_uiBaseNode", false);
    part->setCallFuncCcb(
        [](engine::Node*, PartsBase*) { PelmoraSoundManager::getInstance()->playSE("14005", false); });
    // The way back hangs on this second callback of the layout; the first one only plays a sound.
    part->setCallFuncCcb2([this](engine::Node*, PartsBase*) { moveBackToParentScene(); });
    holder->addChild(part, INT_MAX);
}

// Builds the scene to return to. Without a scene parameter it is the story list with no parameter;
// otherwise it is the stored parent type, which gets a parameter only if it is the story list or
// the piece detail.
void MemopiScenarioLayer::moveBackToParentScene() {
    SceneBuildInfo back(SCENE_NEW_STORY_LIST, nullptr);
    if (_sceneParameter) {
        const int parent = _sceneParameter->parentSceneType;
        back = SceneBuildInfo(parent, nullptr);
        if (parent == SCENE_NEW_STORY_LIST) {
            auto* list = new NewStoryListLayerParameter();
            list->beforeSceneId = SCENE_PRINCE_TOP;
            // The memory-piece tab, which the list takes only with its flag: it keeps its own.
            list->startTab = 2;
            back.parameter = list;
        } else if (parent == SCENE_MEMOPI_DETAIL) {
            const SceneBuildInfo kept =
                ApplicationManager::getInstance()->getSceneInfoStackById(SCENE_MEMOPI_DETAIL);
            // The detail scene gets a copy of the parameter kept on the scene stack, so the two
            // scene infos don't share one object. If the stack holds no such parameter, the scene
            // is built without one.
            if (auto* detail = dynamic_cast<MemopiDetailLayerParameter*>(kept.parameter))
                back.parameter = new MemopiDetailLayerParameter(*detail);
        }
    }
    // The scene info is captured by value, because the change may run after this method has
    // returned.
    changeSceneWithRotationCheck([back] { ApplicationManager::getInstance()->backToParentSceneExec(back); });
}
