/*
 * Runs a screen-wide tutorial overlay that shows story messages, filters touches and points at
 * things with arrows and a finger. Layout members are bound by name, and onEnter installs the
 * touch listener and default callbacks. Touches outside the enabled areas are held back, while a
 * finished touch advances the window through m_messageList by m_messageIndex. Arrows, finger and
 * line segments are found again by tag. The overlay stands at half the screen width, so screen
 * points pass through shifted() before they place a child. moveFingerParts and lineRender share
 * m_guidePoints and m_currentSegmentTag to draw the trail behind the finger.
 */
#include "Classes/pelmora/parts/common/MessageParts.h"

#include <string_view>

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/battle/PuzzleHighlightLine.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/tutorial/TutorialGuideFinger.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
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
constexpr const char* kMemberSource = "Classes/pelmora/parts/common/MessageParts";
constexpr const char* kLayout = "ccbi/parts/common/MessageParts";
constexpr const char* kArrowLayout = "ccbi/parts/tutorial/TutorialGuideArrow";
constexpr const char* kFingerLayout = "ccbi/parts/tutorial/TutorialGuideFinger";
constexpr const char* kTitleBarLayout = "ccbi/parts/tutorial/TutorialActionTitleBar";
constexpr const char* kLineImage = "pelmora/images/quest/quest_white_ball1.png";
constexpr const char* kTypingTapSe = "14005";
// Arrow n is looked up as kArrowTag + n, so indices 0 to 9 stay below the finger's tag of 110.
constexpr int kArrowTag = 100;
constexpr int kFingerTag = 110;
constexpr int kTitleBarTag = 120;
// Segment k of a finger path has tag 300 + k, counted from 1. These nodes live under
// _drawnodeAddNode, apart from the arrows and the finger.
constexpr int kSegmentTag = 300;
constexpr float kAreaInset = 10;
constexpr float kFingerPulseIn = 0.4f;
constexpr float kFingerPulseOut = 0.8f;
constexpr float kFingerPulseScale = 0.8f;
constexpr float kFingerTravel = 0.8f;
// schedule and unschedule have to use the same key, or the per-frame drawing would go on after
// clearMoveParts.
constexpr const char* kLineRenderKey = "MessageParts::lineRender";

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}
} // namespace

MessageParts* MessageParts::create() {
    return engine::createAutoreleased<MessageParts>();
}

MessageParts* MessageParts::createMsgParts() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    // The file decides the class of the root. If reading fails or the root is another type the
    // cast gives null, so callers have to test the result.
    auto* parts = dynamic_cast<MessageParts*>(root);
    // The overlay plays no timelines of its file.
    if (parts) parts->setUserObject(nullptr);
    return parts;
}

MessageParts::~MessageParts() {
    releasePathSteps();
    // The listener's callbacks capture this, so it has to leave the dispatcher before the overlay
    // is gone. The release then balances the retain in onEnter.
    if (m_touchListener) {
        getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener->release();
    }
    memberbinding::release(_ccbPartsMsgWnd);
    memberbinding::release(_partsSkipButton);
    memberbinding::release(_drawnodeAddNode);
    memberbinding::release(_messageNode);
    memberbinding::release(_backLayer);
    memberbinding::release(_imageAddNode);
}

// --- the layout ---

bool MessageParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (!name) return false;
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "_ccbPartsMsgWnd", _ccbPartsMsgWnd)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "_partsSkipButton", _partsSkipButton)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "_drawnodeAddNode", _drawnodeAddNode)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "_messageNode", _messageNode)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "_backLayer", _backLayer)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "_imageAddNode", _imageAddNode)
    // The embedded window's own members reach the document root (this overlay) when
    // the window is written inline: hand them to the window bound just before.
    if (_ccbPartsMsgWnd) return _ccbPartsMsgWnd->onAssignCCBMemberVariable(target, name, node);
    return false;
}

void MessageParts::reportMissingMembers() const {
    // Has to list the same names as onAssignCCBMemberVariable; a member bound there and left out
    // here would not be asked for.
    static constexpr memberbinding::Required kRequired[] = {
        {"_ccbPartsMsgWnd", __LINE__}, {"_partsSkipButton", __LINE__}, {"_drawnodeAddNode", __LINE__},
        {"_messageNode", __LINE__},    {"_backLayer", __LINE__},       {"_imageAddNode", __LINE__},
    };
    memberbinding::reportLeftOut(kMemberSource, kRequired, _offeredMembers);
}
// Exists for its initializer, which registers the check at static initialization. Nobody reads the
// value, hence maybe_unused.
[[maybe_unused]] const bool kMessagePartsCheckRegistered = layoutmembers::registerOwnCheck<MessageParts>();

engine::SEL_CCControlHandler MessageParts::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<MessageParts> kButtons[] = {
        {"onClickedSkipButton", &MessageParts::onClickedSkipButton},
    };
    return handlertable::find(kButtons, name);
}

void MessageParts::onEnter() {
    CoreCCBNode::onEnter();
    // Made once: the engine resumes the node's listener on re-entry, so a second one would answer
    // the same touch again and run the touch-began step twice.
    if (m_canTouchEvent && !m_touchListener) {
        // m_canTouchEvent has to be set before the node enters the scene; setting it later takes
        // effect at the next entry.
        m_touchListener = engine::EventListenerTouchOneByOne::create();
        // The member pointer is used later by setTouchEnable and the destructor, so the overlay
        // holds a reference of its own.
        m_touchListener->retain();
        // Gives the result of onTouchBegan its meaning: true keeps the touch from the nodes below,
        // false lets it through to them.
        m_touchListener->setSwallowTouches(true);
        m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return onTouchBegan(t, e);
        };
        m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
        m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    }
    // Owners set their own callbacks after adding the part.
    m_onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    // This and the touch-began callback are assigned at every entry, so an owner that takes the
    // overlay out and adds it again has to set both anew. The other callbacks are left as they
    // were.
    m_onClickedSkip = [](MessageParts* parts) { parts->skipScene(); };
}

void MessageParts::onExit() {
    CoreCCBNode::onExit();
}

void MessageParts::onEnterTransitionDidFinish() {
    // Deliberately not passed on to the children.
}

// --- shared interfaces ---

void MessageParts::eventConnectionEnd(std::string, engine::Ref*) {}
void MessageParts::eventConnectionStart(std::string) {}
void MessageParts::eventConnectionError(std::string, engine::Ref*) {}
void MessageParts::eventConnectionReview() {}
void MessageParts::eventConnectionUpdateApplication() {}
void MessageParts::eventConnectionUpdateResource() {}
void MessageParts::eventConnectionUpdateMaster(bool) {}
void MessageParts::eventConnectionRetryNotify(engine::Ref*, bool) {}

// Scene changes are passed on to m_waitManager, here and in the four methods below; without a
// manager the request is dropped.
void MessageParts::waitrunWithScene(const SceneBuildInfo& info) {
    if (m_waitManager) m_waitManager->waitrunWithScene(info);
}
void MessageParts::waitchangeScene(const SceneBuildInfo& info) {
    if (m_waitManager) m_waitManager->waitchangeScene(info);
}
void MessageParts::waitPushScene(const SceneBuildInfo& info) {
    if (m_waitManager) m_waitManager->waitPushScene(info);
}
void MessageParts::waitPopScene() {
    if (m_waitManager) m_waitManager->waitPopScene();
}
void MessageParts::waitChangePreviousScene() {
    if (m_waitManager) m_waitManager->waitChangePreviousScene();
}

// --- set-up ---

void MessageParts::initializeParts(MessageWnd::MsgWndPosType posType) {
    // Goes back to the first message but keeps m_messageList. The finish callback is armed again,
    // as an earlier setWindowVisible(false) may have turned it off.
    m_messageIndex = 0;
    m_callbackEnable = true;
    // onTouchEnded decides when the messages are over, so the window's own finish callback is
    // replaced with one that does nothing.
    if (_ccbPartsMsgWnd) _ccbPartsMsgWnd->setCallbackMessageFinish([](MessageWnd*) {});
    const engine::Size win = winSize();
    // Puts the overlay's origin at the middle of the bottom edge. Children are therefore placed
    // from mid-screen, which shifted() allows for.
    setPosition(engine::Vec2(win.width / 2, 0));
    if (_messageNode) {
        // Positions other than low and middle keep 0. On a screen 1200 high, low gives 120 and
        // middle 400.
        float y = 0;
        if (posType == MessageWnd::MSG_WND_POS_LOW)
            y = win.height / 10;
        else if (posType == MessageWnd::MSG_WND_POS_MIDDLE)
            y = win.height / 3;
        _messageNode->setPosition(engine::Vec2(0, y));
    }
    setSkipButtonVisible(ConfigTutorialInfo::getInstance()->isNowSceneSkipEnable());
}

void MessageParts::initializeSectionParts(PelmoraCoreLayer*, PelmoraSceneType scene,
                                          ConfigGacha::GachaMode mode, MessageWnd::MsgWndPosType) {
    // Stores the scene type and gacha mode and moves nothing; sectionPartsSetting does the
    // placing.
    m_sceneType = scene;
    m_gachaMode = mode;
}

void MessageParts::sectionPartsSetting(float) {
    m_messageIndex = 0;
    m_callbackEnable = true;
    // Unlike initializeParts this also drops the messages, so messageFinished() is true at once:
    // index 0 is not below size 0.
    m_messageList.clear();
    setPosition(engine::Vec2(winSize().width / 2, 0));
    if (_messageNode) _messageNode->setPosition(engine::Vec2(0, 0));
    setSkipButtonVisible(false);
}

// --- window and messages ---

void MessageParts::setMessageWindow(const std::string& text, std::int64_t charaId, int) {
    if (_ccbPartsMsgWnd) _ccbPartsMsgWnd->initializeParts(text, charaId, MessageWnd::MSG_WND_POS_LOW);
}

void MessageParts::setSerif(long cardId, CardVoiceType type) {
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(cardId, type);
    if (voice.voiceText.empty()) {
        // Also turns off the finish callback, which stays off until the window is shown or the
        // parts are initialized again.
        setWindowVisible(false); // no empty message
        return;
    }
    if (_ccbPartsMsgWnd)
        _ccbPartsMsgWnd->initializeParts(voice.voiceText, cardId, MessageWnd::MSG_WND_POS_LOW);
    // The line comes from the voice table but still counts as a message shown. With one entry in
    // the list and the index at 0, messageFinished() is true afterwards.
    ++m_messageIndex;
}

void MessageParts::playSerifVoice(const std::string& voice) {
    PelmoraSoundManager::getInstance()->playVOICE(voice.c_str());
}

void MessageParts::stopSerifVoice() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
}

void MessageParts::setWindowVisible(bool visible) {
    if (_messageNode) _messageNode->setVisible(visible);
    // Tied to visibility because onTouchEnded still runs while the window is hidden; without the
    // flag, a tap could report the end of messages nobody sees.
    m_callbackEnable = visible;
}

bool MessageParts::isDisplayedAll() const {
    return _ccbPartsMsgWnd && _ccbPartsMsgWnd->isDisplayedAll();
}

void MessageParts::messageFinish() {
    if (_ccbPartsMsgWnd) _ccbPartsMsgWnd->messageFinish();
}

bool MessageParts::messageFinished() const {
    // The index names the next message to show, so reaching the size means all have been shown. An
    // empty list counts as finished.
    return m_messageIndex >= static_cast<int>(m_messageList.size());
}

void MessageParts::setMessageList(const std::vector<MStoryText>& list) {
    // Copies the list and leaves m_messageIndex alone; to play a new list from its start, reset
    // the index through initializeParts.
    m_messageList = list;
}

void MessageParts::setNextStoryImage() {
    if (!_imageAddNode) return;
    // Cleared before the checks below, so a message without a usable image leaves the node empty
    // instead of keeping the last picture.
    _imageAddNode->removeAllChildren();
    if (m_messageIndex < 0 || m_messageIndex >= static_cast<int>(m_messageList.size())) return;
    const std::string& id = m_messageList[static_cast<std::size_t>(m_messageIndex)].backgroundImageId;
    // The id comes from a story table: one that climbs out of the resources loads nothing.
    if (id.empty() || !resourcenames::isPlainName(id)) return;
    engine::Texture2D* texture = ImageManager::addTextureToCache(id + ".png");
    if (!texture) return;
    if (engine::Sprite* sprite = ImageManager::createSpriteWithTexture(texture)) {
        sprite->setPosition(engine::Vec2(0, 0));
        _imageAddNode->addChild(sprite);
    }
}

void MessageParts::setBackGroundVisible(bool visible, float height) {
    if (!_backLayer) return;
    if (visible) {
        // 128 of 255 makes the layer about half opaque, so the scene behind it still shows
        // through.
        _backLayer->setOpacity(128);
        // The overlay's origin is mid-screen, so minus half the width moves the layer back to the
        // left edge. Its width stays as the layout set it, while the height comes from the caller.
        _backLayer->setPositionX(-winSize().width / 2);
        _backLayer->setContentSize(engine::Size(_backLayer->getContentSize().width, height));
    }
    _backLayer->setVisible(visible);
}

void MessageParts::createActionTitleBar(const std::string& title) {
    engine::Node* bar = PartsBase::loadUI(kTitleBarLayout);
    if (!bar) {
        engine::log(engine::LogLevel::Error, "MessageParts: %s cannot be read", kTitleBarLayout);
        return;
    }
    // A bar without a matching label is still added, just without the title.
    if (auto* part = dynamic_cast<PartsBase*>(bar))
        if (auto* label = dynamic_cast<engine::Label*>(part->getObject("_titleLabel")))
            label->setString(title);
    bar->setTag(kTitleBarTag);
    // Minus half its own width centres a bar that is drawn from its left edge: one 600 wide starts
    // at -300. The tag set above lets removeActionTitleBar find it.
    bar->setPosition(engine::Vec2(-bar->getContentSize().width / 2, winSize().height - 150));
    addChild(bar);
}

void MessageParts::removeActionTitleBar() {
    if (auto* bar = dynamic_cast<PartsBase*>(getChildByTag(kTitleBarTag)))
        bar->removeFromParentAndCleanup(true);
}

void MessageParts::resetMessageWindow() {
    initializeParts(MessageWnd::MSG_WND_POS_LOW);
    clearTouchEnableArea();
    resetTouchEnablePeace();
    // Arrows are hidden, not removed, so indices handed out earlier stay valid and
    // setArrowPosition can show them again.
    for (int i = 0; i < m_arrowCount; ++i)
        setArrowVisible(false, i);
}

// --- skip ---

void MessageParts::setSkipButtonVisible(bool visible) {
    if (!_partsSkipButton) return;
    _partsSkipButton->setEnabled(visible);
    _partsSkipButton->setVisible(visible);
}

void MessageParts::onClickedSkipButton(engine::Ref*, unsigned int) {
    if (m_onClickedSkip) m_onClickedSkip(this);
}

// The default answer to the skip button. An owner that sets its own m_onClickedSkip takes over
// both the tutorial index and the scene change, unless it calls this itself.
void MessageParts::skipScene() {
    ConfigTutorialInfo::getInstance()->skipTutorialIndex();
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_LOGIN_BONUS, nullptr));
}

// --- touch gating ---

void MessageParts::setTouchEnableArea(const engine::Rect& rect, bool inset) {
    if (!inset) {
        m_touchEnableAreas.push_back(rect);
        return;
    }
    // The margin comes off all four sides: a 640 by 1136 rect at the origin becomes 620 by 1116 at
    // (10, 10). Both sides need to be longer than 20 to leave an area.
    m_touchEnableAreas.emplace_back(rect.origin.x + kAreaInset, rect.origin.y + kAreaInset,
                                    rect.size.width - 2 * kAreaInset, rect.size.height - 2 * kAreaInset);
}

void MessageParts::clearTouchEnableArea() {
    m_touchEnableAreas.clear();
}

void MessageParts::addTouchEnablePeace(const PeaceTouchInfo& peace) {
    // m_peaces has kPeaceSlots places and the count doubles as the next free index, so a full
    // table has to refuse before the write below.
    if (m_peaceCount >= kPeaceSlots) {
        engine::log(engine::LogLevel::Error, "MessageParts: all %d touch pieces are in use; piece ignored",
                    kPeaceSlots);
        return;
    }
    m_peaces[static_cast<std::size_t>(m_peaceCount++)] = peace;
}

void MessageParts::resetTouchEnablePeace() {
    // Resetting the count is enough: isTouchEnableArea reads just the first m_peaceCount entries,
    // and later additions overwrite the old ones.
    m_peaceCount = 0;
}

bool MessageParts::isTouchEnableArea(const engine::Vec2& point) const {
    // Points and areas are compared in screen coordinates, as getLocation() gives them, so areas
    // must not be passed through shifted(). A touch piece matches by its rect or by either of its
    // two triangles.
    for (const engine::Rect& area : m_touchEnableAreas)
        if (area.containsPoint(point)) return true;
    for (int i = 0; i < m_peaceCount; ++i) {
        const PeaceTouchInfo& p = m_peaces[static_cast<std::size_t>(i)];
        if (p.rect.containsPoint(point)) return true;
        if (DispUtils::pointInTriangle(point, p.point1, p.point2, p.point3)) return true;
        if (DispUtils::pointInTriangle(point, p.point4, p.point5, p.point6)) return true;
    }
    return false;
}

void MessageParts::initializeArrowMode() {
    const engine::Size win = winSize();
    setPosition(engine::Vec2(win.width / 2, 0));
    // Appends nearly the whole screen to the areas, so those set earlier remain too. Touches in it
    // can then reach the scene beneath, while the outer 10 units stay blocked.
    setTouchEnableArea(engine::Rect(0, 0, win.width, win.height), true);
    setWindowVisible(false);
    setSkipButtonVisible(false);
}

void MessageParts::setTouchEnable(bool enable) {
    // Has no effect until onEnter has made the listener.
    if (m_touchListener) m_touchListener->setEnabled(enable);
}

bool MessageParts::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Inside an area the callback decides. The default answers false, so the touch goes on to the
    // scene and this overlay gets no move or end for it.
    if (isTouchEnableArea(touch->getLocation())) return m_onTouchBegan ? m_onTouchBegan(touch, event) : false;
    // Outside the areas the touch is claimed: the scene below doesn't see it, and its end can
    // still advance the message.
    return true;
}

void MessageParts::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (isTouchEnableArea(touch->getLocation()) && m_onTouchMoved) m_onTouchMoved(touch, event);
}

void MessageParts::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // An owner's callback may take the overlay away.
    retain();
    // Looks at where the touch ended, which may be on the other side of an area's border from
    // where it began.
    if (isTouchEnableArea(touch->getLocation())) {
        if (m_onTouchEnded) m_onTouchEnded(touch, event);
    } else if (m_onTouchEndedOutArea) {
        m_onTouchEndedOutArea(touch, event);
    }
    // Text takes two taps: one during typing shows it in full through the last branch, and one on
    // the full text moves on.
    if (_ccbPartsMsgWnd && _ccbPartsMsgWnd->isDisplayedAll()) {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
        _ccbPartsMsgWnd->stopNextImageAnime();
        _ccbPartsMsgWnd->setNextImageVisible(false);
        // With three messages and the index at 0, taps on a full text show entries 0, 1 and 2 and
        // leave the index at 3. The next such tap lands here.
        if (messageFinished()) {
            if (m_onMessageFinish && m_callbackEnable) m_onMessageFinish(this);
        } else {
            _ccbPartsMsgWnd->setMessage(m_messageList[static_cast<std::size_t>(m_messageIndex)].textString);
            // Runs before the index moves on, so a callback that calls setNextStoryImage gets the
            // picture of the message just set.
            if (m_onSetNextMessage) m_onSetNextMessage(this);
            ++m_messageIndex;
        }
    } else if (_ccbPartsMsgWnd) {
        PelmoraSoundManager::getInstance()->playSE(kTypingTapSe, false, 0);
        _ccbPartsMsgWnd->displayAll();
    }
    // Balances the retain above. If a callback removed the overlay this may destroy it, so no
    // member may be used after this.
    release();
}

// --- guide arrows ---

engine::Vec2 MessageParts::shifted(const engine::Vec2& p) const {
    // Takes a screen point into the overlay, whose origin is at half the width and y 0. On a
    // screen 640 wide, x 400 becomes 80.
    return engine::Vec2(p.x - winSize().width / 2, p.y);
}

engine::Node* MessageParts::readGuideLayout(const char* path) const {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(path);
    reader->release();
    // Logged once here, so callers simply give up on null.
    if (!root) engine::log(engine::LogLevel::Error, "MessageParts: %s cannot be read", path);
    return root;
}

void MessageParts::createGuideArrow() {
    if (getChildByTag(kArrowTag)) return;
    engine::Node* arrow = readGuideLayout(kArrowLayout);
    if (!arrow) return;
    arrow->setTag(kArrowTag);
    addChild(arrow);
    // Counts this arrow as index 0, so the next addGuideArrow takes index 1. If addGuideArrow came
    // first, its arrow already has this tag and the test above returns.
    ++m_arrowCount;
}

int MessageParts::addGuideArrow() {
    engine::Node* arrow = readGuideLayout(kArrowLayout);
    if (!arrow) return -1;
    arrow->setTag(kArrowTag + m_arrowCount);
    addChild(arrow);
    // Returns the count before the increment, the same number the tag was built from. After a
    // failed read the count is unchanged and the result is -1.
    return m_arrowCount++;
}

void MessageParts::setArrowPosition(const engine::Vec2& point, int index) {
    engine::Node* arrow = getChildByTag(kArrowTag + index);
    if (!arrow) return;
    arrow->setPosition(shifted(point));
    // Placing an arrow also shows it, even after setArrowVisible or resetMessageWindow has hidden
    // it.
    arrow->setVisible(true);
}

void MessageParts::setArrowRotate(int angle, int index) {
    if (engine::Node* arrow = getChildByTag(kArrowTag + index)) arrow->setRotation(static_cast<float>(angle));
}

// Picks the middle of the edge that belongs to the angle. For an 80 by 40 rect at (100, 200), 90
// gives (180, 220), 180 gives (140, 200), 270 gives (100, 220) and other angles give (140, 240).
engine::Vec2 MessageParts::arrowAnchor(const engine::Rect& rect, int angle) {
    const float x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    if (angle == 90) return engine::Vec2(x + w, y + h / 2);
    if (angle == 180) return engine::Vec2(x + w / 2, y);
    if (angle == 270) return engine::Vec2(x, y + h / 2);
    return engine::Vec2(x + w / 2, y + h); // the middle of the top edge
}

void MessageParts::setArrowAdjustPosition(const engine::Rect& rect, int angle, int index) {
    setArrowRotate(angle, index);
    // rect is in screen coordinates, as setArrowPosition does the shift; shifting it beforehand
    // would count half the screen width twice.
    setArrowPosition(arrowAnchor(rect, angle), index);
}

void MessageParts::setArrowVisible(bool visible, int index) {
    if (engine::Node* arrow = getChildByTag(kArrowTag + index)) arrow->setVisible(visible);
}

// --- guide finger and traced lines ---

TutorialGuideFinger* MessageParts::getFinger() const {
    // Gives null before createGuideFinger and after clearMoveParts, so callers test it.
    return dynamic_cast<TutorialGuideFinger*>(getChildByTag(kFingerTag));
}

void MessageParts::createGuideFinger() {
    if (getChildByTag(kFingerTag)) return;
    engine::Node* finger = readGuideLayout(kFingerLayout);
    if (!finger) return;
    finger->setTag(kFingerTag);
    addChild(finger);
}

// Both ends have to be in overlay coordinates already, since nothing is shifted here.
void MessageParts::addLine(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to) {
    PuzzleHighlightLine* line = PuzzleHighlightLine::createWithPos(kLineImage, from, to);
    if (!line) return;
    line->setupView(from, to);
    parent->addChild(line);
}

void MessageParts::touchFingerParts(const std::vector<engine::Vec2>& points, int index) {
    m_guidePoints = points;
    if (TutorialGuideFinger* finger = getFinger()) {
        // index selects the point where the finger rests and pulses. Outside the list it is logged
        // and the finger stays where it was; the lines below are drawn in either case.
        if (index >= 0 && index < static_cast<int>(points.size())) {
            finger->setPosition(shifted(points[static_cast<std::size_t>(index)]));
            // The scale at the start is the one the pulse returns to. From 1.0 it shrinks to 0.8
            // in 0.4 seconds and is back in 0.8, a loop of 1.2 seconds.
            const float s = finger->getScale();
            finger->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::ScaleTo::create(kFingerPulseIn, s * kFingerPulseScale),
                                         engine::ScaleTo::create(kFingerPulseOut, s))));
        } else {
            engine::log(engine::LogLevel::Error, "MessageParts: finger point %d outside the %zu guide points",
                        index, points.size());
        }
    }
    if (!_drawnodeAddNode) return;
    // Written as n + 1 < size because size() - 1 would wrap around on an empty list. Four points
    // give three lines, one point gives none.
    for (std::size_t n = 0; n + 1 < points.size(); ++n)
        addLine(_drawnodeAddNode, shifted(points[n]), shifted(points[n + 1]));
}

void MessageParts::releasePathSteps() {
    for (engine::FiniteTimeAction* step : m_pathSteps)
        step->release();
    m_pathSteps.clear();
}

void MessageParts::moveFingerParts(const std::vector<engine::Vec2>& points) {
    m_guidePoints = points;
    releasePathSteps();
    // A path needs two points. The steps of the previous one have already been released, so
    // m_pathSteps is empty at this return.
    if (points.size() < 2) return;

    auto keep = [this](engine::FiniteTimeAction* step) {
        // m_pathSteps holds plain pointers, so each step is retained here and given back by
        // releasePathSteps.
        step->retain();
        m_pathSteps.push_back(step);
    };
    // Jumps the finger back to the first point at the start of every round, so the way from the
    // end to the beginning is not traced.
    keep(engine::Place::create(shifted(points[0])));
    for (std::size_t k = 1; k < points.size(); ++k) {
        const int tag = kSegmentTag + static_cast<int>(k);
        // The tag is set alongside the move, not after it, so lineRender knows the current leg
        // from its start.
        keep(engine::Spawn::create(engine::MoveTo::create(kFingerTravel, shifted(points[k])),
                                   engine::CallFunc::create([this, tag] { m_currentSegmentTag = tag; })));
        if (_drawnodeAddNode) {
            // An empty holder for one leg; lineRender replaces the line inside it as the finger
            // moves.
            engine::Node* segment = engine::Node::create();
            segment->setTag(tag);
            _drawnodeAddNode->addChild(segment);
        }
    }
    // Three points make three steps: the jump, leg 301 and leg 302. A round takes 1.6 seconds and
    // repeats until clearMoveParts.
    if (TutorialGuideFinger* finger = getFinger())
        finger->runAction(engine::RepeatForever::create(engine::Sequence::create(m_pathSteps)));
    schedule([this](float delta) { lineRender(delta); }, kLineRenderKey);
}

void MessageParts::lineRender(float) {
    if (!_drawnodeAddNode) return;
    const int tag = m_currentSegmentTag;
    engine::Node* segment = _drawnodeAddNode->getChildByTag(tag);
    TutorialGuideFinger* finger = getFinger();
    if (!segment || !finger) return;
    // Segment k runs from point k - 1 to point k.
    const int startIndex = tag - kSegmentTag - 1;
    // Tag 302 gives a startIndex of 1, the leg from point 1 to point 2. The range test keeps a tag
    // that fits no leg from reading outside the points.
    if (startIndex < 0 || startIndex >= static_cast<int>(m_guidePoints.size())) return;
    const engine::Vec2 start = shifted(m_guidePoints[static_cast<std::size_t>(startIndex)]);

    // The last line drawn for the previous leg ended wherever the finger was in that frame,
    // perhaps short of the corner. It is redrawn here to its full length.
    if (startIndex > 0) {
        if (engine::Node* previous = _drawnodeAddNode->getChildByTag(tag - 1)) {
            previous->removeAllChildren();
            addLine(previous, shifted(m_guidePoints[static_cast<std::size_t>(startIndex - 1)]), start);
        }
    }
    segment->removeAllChildren();
    // From the second round on, the next leg still holds its old line. Clearing it one leg ahead
    // makes the earlier trail vanish step by step as the new one grows.
    if (engine::Node* next = _drawnodeAddNode->getChildByTag(tag + 1)) next->removeAllChildren();
    // The finger's position is already in overlay coordinates, so it is used unshifted.
    addLine(segment, start, finger->getPosition());
}

void MessageParts::clearMoveParts() {
    // The finger itself goes too, so a new guide starts with createGuideFinger.
    if (TutorialGuideFinger* finger = getFinger()) {
        finger->stopAllActions();
        finger->removeFromParentAndCleanup(true);
    }
    unschedule(kLineRenderKey);
    // Takes away the lines of touchFingerParts as well as the segments. The retained path steps
    // stay in m_pathSteps until the next moveFingerParts or the destructor releases them.
    if (_drawnodeAddNode) _drawnodeAddNode->removeAllChildrenWithCleanup(true);
}
