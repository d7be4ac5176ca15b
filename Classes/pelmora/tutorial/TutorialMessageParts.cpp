/*
 * Runs the tutorial overlay: a window that pages through story lines, a touch filter over the
 * screen below, a pointing arrow and finger, and the tutorial's own requests. Lines come at once
 * from the tutorial info, later from a loader, or singly from a lesson, and showLine puts the
 * first one up. A touch that ends outside the enabled areas goes to advanceMessage, which
 * completes the text, steps _messageIndex or reports the end. Replies schedule the next request
 * through followUp. Owner callbacks may remove the overlay, so several methods hold a reference to
 * it first.
 */
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"

#include <algorithm>

#include <string_view>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/ConfigTutorialRegistName.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/MessageParts.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/tutorial/TutorialGuideFinger.h"
#include "Classes/pelmora/parts/tutorial/TutorialMessageWnd.h"
#include "Classes/pelmora/startup/GameDataLogic.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr float kStoryRequestDelay = 0.1f;
// The finger's move to point i sets _traceTag to 300 + i, so a path of three points gives 301 and
// then 302.
constexpr int kTraceTagBase = 300;
constexpr float kFingerMoveTime = 0.8f;
// Follow-up requests go this long after a reply.
constexpr float kFollowUpDelay = 0.1f;
// The prince the debug road's clear sends.
constexpr long long kForceClearCardId = 46;

} // namespace

namespace {
constexpr const char* kLayout = "ccbi/parts/tutorial/TutorialMessageParts";
constexpr const char* kArrowLayout = "ccbi/parts/tutorial/TutorialGuideArrow";
// The keys name pending one-shot calls, so that one of them can be cancelled without touching the
// others.
constexpr const char* kStoryRequestKey = "TutorialMessageParts::requestStoryText";
constexpr const char* kFingerLayout = "ccbi/parts/tutorial/TutorialGuideFinger";
constexpr const char* kEmptyUnitKey = "TutorialMessageParts::emptyUnit";
constexpr const char* kFollowUpKey = "TutorialMessageParts::followUp";

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

// A relative path of plain names: no empty, "." or ".." part, no backslash, no leading '/'.
bool isPlainRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught. For "a/b/" (4 characters) the last round
    // starts at 4 and finds an empty part, which is refused. For "a/b" the start moves to 4, past
    // the size of 3, and the loop ends.
    while (start <= name.size()) {
        // find gives npos for the last part; min turns that into the end of the string.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

engine::Node* readLayout(const char* path) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(path);
    // Gives back the reference from new; the nodes that were read do not depend on the reader any
    // more.
    reader->release();
    if (!root) engine::log(engine::LogLevel::Error, "TutorialMessageParts: %s cannot be read", path);
    return root;
}
} // namespace

TutorialMessageParts* TutorialMessageParts::create() {
    return engine::createAutoreleased<TutorialMessageParts>();
}

TutorialMessageParts* TutorialMessageParts::createMsgParts() {
    auto* parts = dynamic_cast<TutorialMessageParts*>(readLayout(kLayout));
    if (!parts) return nullptr;
    // The overlay plays no timelines of its file.
    parts->setUserObject(nullptr);
    // The finger is optional: without its layout the overlay still works, and moveFingerParts
    // returns when it finds no child with this tag.
    if (engine::Node* finger = readLayout(kFingerLayout)) {
        finger->setTag(kFingerTag);
        finger->setVisible(false);
        parts->addChild(finger);
    }
    return parts;
}

TutorialMessageParts::~TutorialMessageParts() {
    // The request may outlive the overlay, so it must not keep pointing here. If another object
    // has become the delegate in the meantime, that one is left in place.
    if (_sectionRequest && _sectionRequest->getDelegate() == this) _sectionRequest->setDelegate(nullptr);
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
    }
    if (_storyTextLoader) {
        // Both callbacks capture this as a plain pointer. They are cleared before the release,
        // since the loader may still be held elsewhere and answer later.
        _storyTextLoader->setCallbackOnComplete(nullptr);
        _storyTextLoader->setCallbackOnError(nullptr);
        _storyTextLoader->release();
    }
    memberbinding::release(_ccbTutorialMsgWnd);
    memberbinding::release(_partsSkipButton);
    memberbinding::release(_drawnodeAddNode);
    memberbinding::release(_messageNode);
    memberbinding::release(_backLayer);
    memberbinding::release(_imageAddNode);
    memberbinding::release(_spotlightAddNode);
    memberbinding::release(_skipButtonCaptionLabel);
}

// --- the layout ---

bool TutorialMessageParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (!name) return false;
    PELMORA_BIND_MEMBER("_ccbTutorialMsgWnd", _ccbTutorialMsgWnd)
    PELMORA_BIND_MEMBER("_partsSkipButton", _partsSkipButton)
    PELMORA_BIND_MEMBER("_drawnodeAddNode", _drawnodeAddNode)
    PELMORA_BIND_MEMBER("_messageNode", _messageNode)
    PELMORA_BIND_MEMBER("_backLayer", _backLayer)
    PELMORA_BIND_MEMBER("_imageAddNode", _imageAddNode)
    PELMORA_BIND_MEMBER("_spotlightAddNode", _spotlightAddNode)
    PELMORA_BIND_MEMBER("_skipButtonCaptionLabel", _skipButtonCaptionLabel)
    // The window written inline hands its own members to the document root.
    if (_ccbTutorialMsgWnd) return _ccbTutorialMsgWnd->onAssignCCBMemberVariable(target, name, node);
    return false;
}

engine::SEL_CCControlHandler TutorialMessageParts::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<TutorialMessageParts> kButtons[] = {
        {"onClickedSkipButton", &TutorialMessageParts::onClickedSkipButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void TutorialMessageParts::onEnter() {
    CoreCCBNode::onEnter();
    // Owners set their own touch-began callback once the overlay has entered.
    _onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    // onExit drops the listener, so an overlay that enters again makes a new one here.
    if (!_touchListener) {
        _touchListener = engine::EventListenerTouchOneByOne::create();
        _touchListener->retain();
        // A touch that ccTouchBegan claims goes no further; this is how the overlay keeps the
        // screen below from being pressed.
        _touchListener->setSwallowTouches(true);
        _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return ccTouchBegan(t, e);
        };
        _touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { ccTouchMoved(t, e); };
        _touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { ccTouchEnded(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    }
}

void TutorialMessageParts::onExit() {
    // The delayed story request and the pending end of an empty step must not fire once the
    // overlay has left the screen.
    unschedule(kStoryRequestKey);
    unschedule(kEmptyUnitKey);
    // Off the screen the overlay takes no touches, even while something still holds it.
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
    }
    CoreCCBNode::onExit();
}

// --- wait manager ---

void TutorialMessageParts::waitrunWithScene(const SceneBuildInfo& info) {
    // Without a wait manager the scene change does not happen at all; the four forwards below
    // follow the same rule.
    if (_waitManager) _waitManager->waitrunWithScene(info);
}
void TutorialMessageParts::waitchangeScene(const SceneBuildInfo& info) {
    if (_waitManager) _waitManager->waitchangeScene(info);
}
void TutorialMessageParts::waitPushScene(const SceneBuildInfo& info) {
    if (_waitManager) _waitManager->waitPushScene(info);
}
void TutorialMessageParts::waitPopScene() {
    if (_waitManager) _waitManager->waitPopScene();
}
void TutorialMessageParts::waitChangePreviousScene() {
    if (_waitManager) _waitManager->waitChangePreviousScene();
}

// --- set-up ---

void TutorialMessageParts::initializeParts(int positionType) {
    _callbackEnable = true;
    // The window's own finish callback is set to do nothing, because advanceMessage decides what
    // follows a line.
    if (_ccbTutorialMsgWnd) _ccbTutorialMsgWnd->setCallbackMessageFinish([](TutorialMessageWnd*) {});
    const engine::Size win = winSize();
    // The overlay's origin is the middle of the bottom edge: on a window 640 wide, x is 320.
    // Points in window coordinates have to be shifted by this before children are placed.
    setPosition(engine::Vec2(win.width / 2, 0));
    // Type 0 keeps the window at the bottom; other values raise it by a third of the height, for
    // instance by 320 on a window 960 high.
    if (_messageNode) _messageNode->setPosition(engine::Vec2(0, positionType == 0 ? 0 : win.height / 3));
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    setMessageList(info->getNextMStoryTextList());
    setSkipButtonVisible(info->isNowSceneSkipEnable());
    if (!_messageList.empty()) {
        showLine(_messageList.front());
        return;
    }
    // A step without a unit has nothing to read: it counts as read, on the next frame, once
    // the screen has set its finish callback.
    engine::log(engine::LogLevel::Warn, "TutorialMessageParts: tutorial step %d has no message unit",
                info->getTutorialIndex() - 1);
    setWindowVisible(false);
    ScheduleUtil::scheduleOne(this, 0.f, kEmptyUnitKey, [this](float) {
        // The finish callback may remove the overlay, and this lambda still belongs to it.
        engine::RefPtr<TutorialMessageParts> keep(this);
        if (_onMessageFinish && _callbackEnable) _onMessageFinish(this);
    });
}

void TutorialMessageParts::initializeSectionParts(PelmoraCoreLayer* layer, int tutorialId) {
    // Stored here because the overload that does the work takes a unit id and leaves _tutorialId
    // alone.
    _tutorialId = tutorialId;
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    section->setStoryUnitIdByTutorialId(tutorialId);
    initializeSectionParts(layer, section->storyUnitId, 0, 0, 0);
}

void TutorialMessageParts::initializeSectionParts(PelmoraCoreLayer* layer, int sceneType, int option,
                                                  int windowPosition) {
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    section->setStoryUnitId(sceneType, option);
    const TutorialId id = ConfigTutorialState::getTutorialIdBySceneType(sceneType, option);
    // Screens without an entry in the app's story-unit file play their tutorial's own unit.
    if (section->storyUnitId < 1) section->setStoryUnitIdByTutorialId(id);
    // advanceMessage reads this id at the last line to decide whether the overlay has to close the
    // section itself.
    _tutorialId = id;
    initializeSectionParts(layer, section->storyUnitId, sceneType, option, windowPosition);
}

void TutorialMessageParts::initializeSectionParts(PelmoraCoreLayer*, std::int64_t unitId, int sceneType,
                                                  int option, int windowPosition) {
    _sceneType = sceneType;
    _option = option;
    _storyUnitId = unitId;
    _callbackEnable = true;
    // Lines from an earlier section go at once. Until the new ones arrive the window stays hidden
    // and advanceMessage returns early, while touches outside the enabled areas are still held
    // back.
    _messageList.clear();
    _messageIndex = 0;
    const engine::Size win = winSize();
    setPosition(engine::Vec2(win.width / 2, 0));
    if (_messageNode) _messageNode->setPosition(engine::Vec2(0, windowPosition == 0 ? 0 : win.height / 3));
    setSkipButtonVisible(false);
    setWindowVisible(false);
    // The request goes from the overlay's own scheduler, so it dies with the overlay.
    ScheduleUtil::scheduleOne(this, kStoryRequestDelay, kStoryRequestKey,
                              [this](float elapsed) { requestStoryText(elapsed); });
}

void TutorialMessageParts::requestStoryText(float) {
    // Unit ids start at 1; a smaller one means that no story was found for the screen, and there
    // is nothing to ask for.
    if (_storyUnitId < 1) {
        reportInitialError();
        return;
    }
    // The loader is made once and used again by later requests. It is retained because its answer
    // comes after this method has returned.
    if (!_storyTextLoader) {
        _storyTextLoader = MStoryTextLoader::create();
        if (!_storyTextLoader) {
            reportInitialError();
            return;
        }
        _storyTextLoader->retain();
    }
    // Both callbacks are in place before the load starts, so no answer can arrive unheard.
    _storyTextLoader->setCallbackOnComplete([this](const std::vector<MStoryText>& lines) {
        if (lines.empty()) {
            engine::log(engine::LogLevel::Warn, "TutorialMessageParts: story unit %lld has no lines",
                        static_cast<long long>(_storyUnitId));
            // A unit without lines differs from a failed load. An owner that set the no-text
            // callback hears that one; otherwise it counts as an initial error, so the case is
            // never silent.
            if (_onSectionNoTextError)
                _onSectionNoTextError(this);
            else
                reportInitialError();
            return;
        }
        setMessageList(lines);
        // The list's own element is passed, not the loader's, since showLine finds the index by
        // address.
        showLine(_messageList.front());
    });
    _storyTextLoader->setCallbackOnError([this] { reportInitialError(); });
    // False means that the load did not start, so the error is reported from here.
    if (!_storyTextLoader->loadTextUnit(_storyUnitId)) reportInitialError();
}

void TutorialMessageParts::reportInitialError() {
    // Screens remove the overlay here, so they never stay locked behind it.
    setWindowVisible(false);
    // Held because the usual answer to this callback is to remove the overlay.
    engine::RefPtr<TutorialMessageParts> keep(this);
    if (_onSectionInitialError) _onSectionInitialError(this);
}

void TutorialMessageParts::setupMsgPartsForBeginnerLesson(const MStoryText& line, IWaitManager* wait,
                                                          int tag) {
    setTag(tag);
    setSkipButtonVisible(false);
    setWaitManager(wait);
    _callbackEnable = true;
    setPosition(engine::Vec2(winSize().width / 2, 0));
    // The list gets a copy, so the line passed to showLine is not one of its elements. The index
    // then stays 0, which is right for a list of one.
    setMessageList({line});
    showLine(line);
}

// --- window and messages ---

void TutorialMessageParts::showLine(const MStoryText& line) {
    _messageIndex = 0;
    // The line is found by its address, not its text, so two lines with the same words keep
    // separate places. A reference to the third element gives 2; a line from outside the list
    // leaves 0.
    for (std::size_t i = 0; i < _messageList.size(); ++i)
        if (&_messageList[i] == &line) _messageIndex = static_cast<int>(i);
    setMessageWindow(line);
    setWindowVisible(true);
}

void TutorialMessageParts::setMessageWindow(const MStoryText& line) {
    // Only the shown text changes here. _messageIndex and the list stay as they are, so callers
    // that page through the list move the index themselves.
    if (_ccbTutorialMsgWnd) _ccbTutorialMsgWnd->initializeParts(line);
}

void TutorialMessageParts::setMessageList(const std::vector<MStoryText>& lines) {
    _messageList = lines;
    _messageIndex = 0;
}

void TutorialMessageParts::setWindowVisible(bool visible) {
    // Kept apart from the node's own flag, so that advanceMessage has an answer even when the
    // layout bound no message node.
    _windowShown = visible;
    if (_messageNode) _messageNode->setVisible(visible);
}

bool TutorialMessageParts::isWindowVisible() const {
    return _windowShown;
}

void TutorialMessageParts::resetMessageWindow() {
    _messageIndex = 0;
    _messageList.clear();
    clearTouchEnableArea();
    // Arrows are counted up from 0 until an index has none, so the indices must run without a gap
    // for all of them to be hidden.
    for (int i = 0; getGuideArrow(i); ++i)
        setArrowVisible(false, i);
    setWindowVisible(false);
}

void TutorialMessageParts::setNextStoryImage() {
    if (!_imageAddNode) return;
    // The old picture goes before the checks below, so a line without an image leaves the area
    // empty instead of keeping the last one. Layouts added by addStoryImage go with it.
    _imageAddNode->removeAllChildren();
    // Covers the empty list too, where index 0 is already past the end.
    if (_messageIndex < 0 || _messageIndex >= static_cast<int>(_messageList.size())) return;
    const std::string& id = _messageList[static_cast<std::size_t>(_messageIndex)].backgroundImageId;
    // The id comes from a story table: one that climbs out of the resources loads nothing.
    if (id.empty() || !resourcenames::isPlainName(id)) return;
    engine::Texture2D* texture = ImageManager::addTextureToCache(id + ".png");
    if (!texture) return;
    if (engine::Sprite* sprite = ImageManager::createSpriteWithTexture(texture))
        _imageAddNode->addChild(sprite);
}

void TutorialMessageParts::addStoryImage(int effectId) {
    // Ids of zero or below mean that there is no effect. A layout found here is added to what the
    // node already shows, unlike in setNextStoryImage.
    if (effectId <= 0 || !_imageAddNode) return;
    // The row is asked for first, so selectById runs only for an id that exists.
    if (!MStoryTextEffectDao::isById(effectId)) {
        engine::log(engine::LogLevel::Warn, "TutorialMessageParts: no story effect %d to show", effectId);
        return;
    }
    const std::string& file = MStoryTextEffectDao::selectById(effectId).ccbFile;
    // The name comes with the server's tables: only a plain path inside the app's files is read.
    if (!isPlainRelativeName(file)) {
        engine::log(engine::LogLevel::Error, "TutorialMessageParts: story effect %d names no plain layout",
                    effectId);
        return;
    }
    if (engine::Node* image = readLayout(file.c_str())) _imageAddNode->addChild(image);
}

void TutorialMessageParts::setSkipButtonVisible(bool visible) {
    if (_partsSkipButton) {
        // The button is disabled as well as hidden, so its state does not rest on visibility
        // alone.
        _partsSkipButton->setEnabled(visible);
        _partsSkipButton->setVisible(visible);
    }
    if (_skipButtonCaptionLabel) _skipButtonCaptionLabel->setVisible(visible);
}

void TutorialMessageParts::setBackGroundAllGray() {
    if (!_backLayer) {
        engine::log(engine::LogLevel::Error, "TutorialMessageParts: no background layer to grey");
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _backLayer->setContentSize(window);
    engine::Node* parent = _backLayer->getParent();
    // The layer must start at the window's corner although its parents are shifted. If the
    // parent's origin lies at x 320, unscaled, the layer is placed at -320.
    _backLayer->setPosition(parent ? parent->convertToNodeSpace(engine::Vec2::ZERO) : engine::Vec2::ZERO);
    _backLayer->setColor(engine::Color3B(0, 0, 0));
    _backLayer->setOpacity(kAllGrayOpacity);
    _backLayer->setVisible(true);
}

void TutorialMessageParts::onClickedSkipButton(engine::Ref*, unsigned int) {
    engine::RefPtr<TutorialMessageParts> keep(this);
    if (_onClickedSkip && _callbackEnable) _onClickedSkip(this);
}

void TutorialMessageParts::advanceMessage() {
    // Also stops a touch that comes while lines are loading or after the last one has been closed.
    if (!_windowShown) return;
    // A callback may take the overlay away.
    engine::RefPtr<TutorialMessageParts> keep(this);
    // The first tap on a line that is still being written out completes it; only the next tap
    // moves on.
    if (_ccbTutorialMsgWnd && !_ccbTutorialMsgWnd->isDisplayedAll()) {
        _ccbTutorialMsgWnd->displayAll();
        return;
    }
    // With three lines the index goes 0, 1, 2. At 2 the test is 3 < 3, which fails, and the code
    // below handles the end of the list.
    if (_messageIndex + 1 < static_cast<int>(_messageList.size())) {
        ++_messageIndex;
        setMessageWindow(_messageList[static_cast<std::size_t>(_messageIndex)]);
        if (_onSetNextMessage && _callbackEnable) _onSetNextMessage(this);
        return;
    }
    // With callbacks off, paging still works, but a tap on the last line does nothing.
    if (!_callbackEnable) return;
    // A section no screen closes is closed by the overlay itself.
    if (!_onMessageFinish && _tutorialId > TUTORIAL_FORCE_LAST_CHECK_POINT) {
        // Hiding the window first also guards the request: a further tap returns at the top of
        // this method, so the finish is not sent twice.
        setWindowVisible(false);
        requestFinishSectionTutorial(0);
        return;
    }
    if (_onMessageFinish) _onMessageFinish(this);
}

// --- touch gating ---

void TutorialMessageParts::setTouchEnableArea(const engine::Rect& rect, bool shrink) {
    if (!shrink) {
        // Areas add up, and a point in one of them is enough. They stay until clearTouchEnableArea
        // is called.
        _touchEnableAreas.push_back(rect);
        return;
    }
    // The inset comes off every side, so the size loses it twice. With an inset of 2, a rectangle
    // at 0,0 of 100 by 50 becomes one at 2,2 of 96 by 46.
    _touchEnableAreas.emplace_back(rect.origin.x + kAreaInset, rect.origin.y + kAreaInset,
                                   rect.size.width - 2 * kAreaInset, rect.size.height - 2 * kAreaInset);
}

bool TutorialMessageParts::isTouchEnableArea(const engine::Vec2& point) const {
    for (const engine::Rect& area : _touchEnableAreas)
        if (area.containsPoint(point)) return true;
    return false;
}

bool TutorialMessageParts::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A hidden overlay, or one with touches off, claims nothing, and the screen below works as
    // usual.
    if (!isVisible() || !_touchesEnabled) return false;
    // Inside an area the touch goes on to the screen below, unless the owner claims it.
    if (isTouchEnableArea(touch->getLocation())) return _onTouchBegan ? _onTouchBegan(touch, event) : false;
    // Claiming the touch blocks the screen below and also makes ccTouchEnded run, where it turns
    // the page.
    return true;
}

void TutorialMessageParts::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The place where the touch ends decides. One that began outside and is released inside an
    // area calls the owner's callback and does not advance the message.
    if (isTouchEnableArea(touch->getLocation())) {
        if (_onTouchEnded) {
            const TouchEndedCallback ended = _onTouchEnded; // it may replace itself
            ended(touch, event);
        }
        return;
    }
    advanceMessage();
}

// --- guide arrow ---

engine::Vec2 TutorialMessageParts::shifted(const engine::Vec2& p) const {
    // Turns a window point into one of the overlay's own. With the overlay at x 320, a target at x
    // 400 becomes 80.
    return engine::Vec2(p.x - getPositionX(), p.y - getPositionY());
}

void TutorialMessageParts::keepEmptyStepForArrow() {
    // initializeParts counts a step without text as read on the next frame. A step that only shows
    // an arrow has no text either, so this has to be called before that frame to keep the step
    // open.
    unschedule(kEmptyUnitKey);
}

void TutorialMessageParts::initializeArrowMode() {
    const engine::Size win = winSize();
    setPosition(engine::Vec2(win.width / 2, 0));
    // An arrow only points: the screen below takes its touches (all but a thin border).
    setTouchEnableArea(engine::Rect(0, 0, win.width, win.height), true);
    setWindowVisible(false);
    setSkipButtonVisible(false);
}

void TutorialMessageParts::createGuideArrow() {
    // A second call keeps the arrow that is already there, so the tag stays unique among the
    // children.
    if (getChildByTag(kArrowTag)) return;
    engine::Node* arrow = readLayout(kArrowLayout);
    if (!arrow) return;
    arrow->setTag(kArrowTag);
    // Hidden until setArrowPosition gives it a place and shows it.
    arrow->setVisible(false);
    addChild(arrow);
}

void TutorialMessageParts::setArrowVisible(bool visible, int index) {
    if (engine::Node* arrow = getGuideArrow(index)) arrow->setVisible(visible);
}

void TutorialMessageParts::setArrowPosition(const engine::Vec2& point, int index) {
    engine::Node* arrow = getGuideArrow(index);
    if (!arrow) return;
    arrow->setPosition(shifted(point));
    arrow->setVisible(true);
}

void TutorialMessageParts::setArrowAdjustPosition(const engine::Rect& rect, int angle, int index) {
    // The rotation and the anchor point come from the same angle; changing only one would leave
    // the arrow pointing past its target.
    if (engine::Node* arrow = getGuideArrow(index)) arrow->setRotation(static_cast<float>(angle));
    setArrowPosition(MessageParts::arrowAnchor(rect, angle), index);
}

// --- guide finger ---

void TutorialMessageParts::moveFingerParts(const std::vector<engine::Vec2>& points) {
    engine::Node* finger = getChildByTag(kFingerTag);
    // A path needs a start and at least one target; with fewer points the finger stays as it was.
    if (!finger || points.size() < 2) return;
    // An earlier path repeats forever and would go on pulling the finger towards its old points.
    finger->stopAllActions();
    finger->setVisible(true);
    // The finger only points: its own button must not take the touch it guides.
    if (auto* guide = dynamic_cast<TutorialGuideFinger*>(finger)) guide->setButtonsEnabled(false);
    const float half = winSize().width / 2;
    // Only x is shifted, because the overlay stands at half the width and at height 0.
    auto local = [half](const engine::Vec2& p) { return engine::Vec2(p.x - half, p.y); };
    std::vector<engine::FiniteTimeAction*> steps;
    const engine::Vec2 first = local(points.front());
    // Each round begins with a jump back to the first point, without which the second round would
    // start from the last one. The finger is looked up by its tag when the step runs.
    steps.push_back(engine::CallFunc::create([this, first] {
        if (auto* f = dynamic_cast<TutorialGuideFinger*>(getChildByTag(kFingerTag))) f->setPosition(first);
    }));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int tag = kTraceTagBase + static_cast<int>(i);
        // The tag is set together with the start of the move, so during a move _traceTag names the
        // stretch the finger is on.
        steps.push_back(engine::Spawn::create(engine::CallFunc::create([this, tag] { _traceTag = tag; }),
                                              engine::MoveTo::create(kFingerMoveTime, local(points[i])),
                                              nullptr));
    }
    finger->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}

// --- the forced tutorial's own requests ---

ConfigSectionTutorial* TutorialMessageParts::sectionRequest() {
    // This object is separate from the shared instance that the set-up methods ask for story
    // units. Replies are matched to it by pointer, so the overlay does not react to section
    // requests sent by others.
    if (!_sectionRequest) {
        _sectionRequest = engine::RefPtr<ConfigSectionTutorial>(new ConfigSectionTutorial());
        _sectionRequest->release(); // the pointer above holds the one reference
        _sectionRequest->init();
    }
    _sectionRequest->setDelegate(this);
    return _sectionRequest.get();
}

void TutorialMessageParts::requestStartForceTutorial(float) {
    ConfigSectionTutorial* request = sectionRequest();
    request->setTutorialId(TUTORIAL_FORCE_LAST_CHECK_POINT);
    // The object is used again for several requests, so the card id is set back to 0 here; one
    // left by requestClearForceTutorial would otherwise remain on it.
    request->setSelectPrinceCardId(0);
    request->sendTo(ConfigSectionTutorial::kSkipAllPath.c_str());
}

void TutorialMessageParts::requestClearForceTutorial(float) {
    ConfigSectionTutorial* request = sectionRequest();
    request->setTutorialId(TUTORIAL_FORCE_LAST_CHECK_POINT);
    request->setSelectPrinceCardId(kForceClearCardId);
    request->sendTo(ConfigSectionTutorial::kFinishPath.c_str());
}

void TutorialMessageParts::requestFinishSectionTutorial(float) {
    // Without a tutorial id there is no section to finish, and nothing is sent.
    if (_tutorialId <= 0) return;
    ConfigSectionTutorial* request = sectionRequest();
    request->setTutorialId(_tutorialId);
    request->sendTo(ConfigSectionTutorial::kFinishPath.c_str());
}

void TutorialMessageParts::requestDataAll(float) {
    // Only the first account row is changed, and through a copy that is then written back. An
    // empty table is left alone.
    auto [begin, end] = TAccountDao::selectAll();
    if (begin != end) {
        TAccount row = begin->second;
        row.registerStatus = 1;
        TAccountDao::updateEntity(row);
    }
    // A retry from the error popup comes through here again and puts a new loader in place of the
    // one that failed.
    _gameDataLogic = engine::RefPtr<GameDataLogic>(new GameDataLogic());
    _gameDataLogic->release(); // the pointer above holds the one reference
    _gameDataLogic->init();
    // This part hears the load's failed requests and its error callback: left unheard, either
    // would stop the load and hold the tutorial's last screen with no way on; the screen's
    // data-load error popup offers the reload again.
    _gameDataLogic->loadGameData(
        this, this, true,
        [] {
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(SCENE_APP_TOP, StartPelmoraLayerParameter::afterTutorial()));
        },
        [this] { showDataLoadError(); });
}

void TutorialMessageParts::showDataLoadError() {
    PelmoraCoreLayer* screen = nullptr;
    // Climbs from the parent and stops at the nearest screen layer, which is the one able to show
    // the popup.
    for (engine::Node* node = getParent(); node && !screen; node = node->getParent())
        screen = dynamic_cast<PelmoraCoreLayer*>(node);
    if (!screen) {
        // No popup can be shown: the title, which loads the player's data again, is the way on.
        engine::log(engine::LogLevel::Error,
                    "TutorialMessageParts: the game data could not be loaded and no screen is above; "
                    "opening the title");
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_APP_TOP, StartPelmoraLayerParameter::afterTutorial()));
        return;
    }
    // The popup's action calls back into the overlay, so it holds a reference until the player has
    // answered.
    engine::RefPtr<TutorialMessageParts> self(this);
    screen->showLoadGameDataError(engine::CallFunc::create([screen, self] {
        // The popup is hidden before the reload begins, so that a second failure can put up its
        // own.
        screen->hidePopup(false);
        self->requestDataAll(0);
    }));
}

// --- replies ---

void TutorialMessageParts::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    engine::RefPtr<TutorialMessageParts> keep(this); // a finished section removes the overlay
    // Tested before the pointer check below, because the name registration is not sent through
    // _sectionRequest and would be turned away there.
    if (apiPath == ConfigTutorialRegistName::kPath) {
        if (auto* names = dynamic_cast<ConfigTutorialRegistName*>(request)) names->storeNames();
        followUp(&TutorialMessageParts::requestStartForceTutorial);
        return;
    }
    // Ends of other requests are ignored, even when they carry the same path.
    if (!_sectionRequest || request != _sectionRequest.get()) return;
    static const replytable::Row<TutorialMessageParts> kSectionRows[] = {
        {ConfigSectionTutorial::kStartPath, &TutorialMessageParts::sectionStartReply},
        {ConfigSectionTutorial::kFinishPath, &TutorialMessageParts::sectionFinishReply},
    };
    replytable::dispatch(*this, kSectionRows, apiPath);
}

void TutorialMessageParts::followUp(void (TutorialMessageParts::*step)(float)) {
    // The step is a pointer to a member function taking the elapsed time, which is why the request
    // methods have an unused float parameter. Passing requestDataAll runs this->requestDataAll(dt)
    // 0.1 s later.
    ScheduleUtil::scheduleOne(this, kFollowUpDelay, kFollowUpKey,
                              [this, step](float dt) { (this->*step)(dt); });
}

void TutorialMessageParts::sectionStartReply() {
    // The tutorial id on the request tells the two uses of this reply apart: the forced tutorial
    // goes on to its clear, a section to its own finish.
    if (_sectionRequest->getTutorialId() == TUTORIAL_FORCE_LAST_CHECK_POINT) {
        followUp(&TutorialMessageParts::requestClearForceTutorial);
    } else {
        // requestFinishSectionTutorial reads _tutorialId, so the id that was started has to be
        // taken over before the follow-up runs.
        _tutorialId = _sectionRequest->getTutorialId();
        followUp(&TutorialMessageParts::requestFinishSectionTutorial);
    }
}

void TutorialMessageParts::sectionFinishReply() {
    // For the forced tutorial the finish is not the end: the game data is loaded next, and the
    // overlay must stay to hear the result.
    if (_sectionRequest->getTutorialId() == TUTORIAL_FORCE_LAST_CHECK_POINT)
        followUp(&TutorialMessageParts::requestDataAll);
    else
        removeFromParent(); // its own section is over
}

void TutorialMessageParts::eventConnectionError(std::string apiPath, engine::Ref* request) {
    engine::RefPtr<TutorialMessageParts> keep(this);
    // A failed skip-all must not leave its mark for the next request of the object.
    if (_sectionRequest && request == _sectionRequest.get()) {
        _sectionRequest->isSkipAllRequest = false;
        engine::log(engine::LogLevel::Error, "TutorialMessageParts: %s failed", apiPath.c_str());
        // A section's own finish that failed is offered again on a later visit; the screen is
        // not held behind it.
        if (apiPath == ConfigSectionTutorial::kFinishPath &&
            _sectionRequest->getTutorialId() != TUTORIAL_FORCE_LAST_CHECK_POINT)
            removeFromParent();
        return;
    }
    // A failure of any other request ends like a failed start: the window is hidden and the
    // owner's error callback runs.
    reportInitialError();
}
