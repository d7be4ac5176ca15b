/*
 * Runs the right-hand column: its badges, its presses and the tutorial arrows that point at its
 * buttons. Badge methods read the shared ConfigMypage state each time they are called, so they
 * must be called again after that state changes. Presses arrive either through the selector table
 * or through click callbacks placed on two nested parts, which the column retains. Each press acts
 * on release inside the button, plays the confirm sound and then calls the owner's callback if one
 * is set.
 */
#include "Classes/pelmora/parts/main/Mypage/MyPageRightButtons.h"

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr int kMissionLimit = 99;
constexpr int kEndedLessonButtonType = 4;

} // namespace

namespace {

constexpr const char* kInformationBadge = "node_badge_information";
constexpr const char* kMissionBadge = "node_badge_stable_mission";
constexpr const char* kPresentBadge = "node_badge_present";
constexpr int kNoticeZOrder = 2147483646; // one below the notice board

// Gives null both when the layout lacks the node and when the node is of another class, so callers
// test the result.
LabeledAttensionBadge* badge(const MyPageRightButtons* column, const char* name) {
    return dynamic_cast<LabeledAttensionBadge*>(column->getObject(name));
}

void confirmSe() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
}

// Puts a nested part into a retained slot. A node of the wrong kind is reported and empties the
// slot, and the result is true regardless, so the name is treated as handled.
bool bindPart(PartsBase*& slot, engine::Node* node, int line) {
    auto* part = dynamic_cast<PartsBase*>(node);
    if (!part) layoutmembers::reportAssertion("Classes/pelmora/parts/main/Mypage/MyPageRightButtons", line);
    // The same part again needs no change to its reference count.
    if (part == slot) return true;
    // The new part is retained before the old one is released, so a part that lives only through
    // the old one survives the swap.
    if (part) part->retain();
    if (slot) slot->release();
    slot = part;
    return true;
}

} // namespace

MyPageRightButtons* MyPageRightButtons::create() {
    auto* column = new MyPageRightButtons();
    if (!column->init()) {
        delete column;
        return nullptr;
    }
    column->autorelease();
    return column;
}

MyPageRightButtons::~MyPageRightButtons() {
    // Balances the retain that bindPart took for each slot.
    if (m_memopiMode) m_memopiMode->release();
    if (m_beginnerLesson) m_beginnerLesson->release();
}

engine::SEL_CCControlHandler MyPageRightButtons::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<MyPageRightButtons> kButtons[] = {
        {"pressedMissionBtn:", &MyPageRightButtons::pressedMissionBtn},
        {"pressedPresent:", &MyPageRightButtons::pressedPresent},
        {"pressedInformation:", &MyPageRightButtons::pressedInformation},
    };
    // Selectors aimed at another target are left unresolved here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool MyPageRightButtons::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    // The two nested parts are bound by hand because they need a retained, typed slot; other names
    // go through the member contract.
    if (target == this && name) {
        const std::string member = name;
        if (member == "_mypageMemopiMode") return bindPart(m_memopiMode, node, __LINE__);
        if (member == "_partsBeginnerLessonBtn") return bindPart(m_beginnerLesson, node, __LINE__);
    }
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// ---- badges

void MyPageRightButtons::setAllNoticeInvisible() {
    // Missing badges are skipped, so a layout may leave some of them out.
    for (const char* name : {kMissionBadge, kPresentBadge, kInformationBadge})
        if (LabeledAttensionBadge* b = badge(this, name)) b->setVisible(false);
}

// Shows "N" when the newest notice started after the player last opened the information. With a
// last opening at 900, a start at 1000 shows the badge and one at 900 does not.
void MyPageRightButtons::setNoticeInformation() {
    LabeledAttensionBadge* b = badge(this, kInformationBadge);
    // Asked even without the badge: a current notice empties the state's list.
    const std::int64_t newest = ConfigMypage::getInstance()->getStartTimeNewInformation(true);
    if (!b) return;
    const std::string opened = PelmoraOptionManager::getInstance()->getInformationOpenTime();
    // Never opened counts as -1, so a start time of 0 or later is already new.
    const std::int64_t lastOpen = opened.empty() ? -1 : DateUtil::timeValueOf(opened);
    b->setVisible(newest > lastOpen);
    if (newest > lastOpen) b->setLabelText("N");
}

void MyPageRightButtons::setNoticeMission() {
    const ConfigMypage* state = ConfigMypage::getInstance();
    if (LabeledAttensionBadge* b = badge(this, kMissionBadge)) {
        // A count of cleared missions goes before the new-mission flag: with 3 cleared and the
        // flag set, the badge reads 3, not "N".
        if (state->clearedMissionCount >= 1) {
            b->setVisible(true);
            b->setLabelNumText(state->clearedMissionCount, kMissionLimit);
        } else if (state->newMissionFlg) {
            b->setVisible(true);
            b->setLabelText("N");
        } else {
            b->setVisible(false);
        }
    }
    // Independent of the badge: the point icon follows the waiting rewards even if the badge is
    // absent.
    setNodeVisible("iconMissionPoint", state->missionPointRewardCount > 0);
}

void MyPageRightButtons::setNoticePresent() {
    LabeledAttensionBadge* b = badge(this, kPresentBadge);
    if (!b) return;
    const int count = ConfigMypage::getInstance()->presentCount;
    // The badge is hidden at zero and its label is then left as it was.
    b->setVisible(count != 0);
    if (count != 0) b->setLabelNumText(count, PelmoraAppConfig::getAsInt(APP_CONFIG_MAX_SIZE_PRESENTBOX, 0));
}

void MyPageRightButtons::setNotice() {
    // Every badge starts hidden, and each method below shows its own again if there is something
    // to tell.
    setAllNoticeInvisible();
    setNoticeInformation();
    setNoticeMission();
    setNoticePresent();
}

void MyPageRightButtons::hideInformationBadge() {
    setNodeVisible(kInformationBadge, false);
}

// ---- the lesson slot

bool MyPageRightButtons::checkEndBeginnerLesson() {
    // Both conditions are needed: with missions switched off in the configuration, the button type
    // alone does not end the lessons.
    return PelmoraAppConfig::getAsBool(APP_CONFIG_MISSION_ENABLE, false) &&
           ConfigMypage::getInstance()->missionButtonType == kEndedLessonButtonType;
}

// Closes the gap left by the lesson slot once the lessons have ended. Positions are changed
// relative to their current values, so a second call on the same layout shifts the nodes again.
void MyPageRightButtons::setupButtons() {
    if (!checkEndBeginnerLesson()) return;
    setNodeVisible("node_beginner_mission", false);
    const float gap = getNodePositionY("node_beginner_mission");
    // With the lesson slot at y -120, a node at -240 moves to -120 and one at -360 to -240, so the
    // first of them takes the freed place.
    for (const char* slot : {"node_memory", "node_present", "dec_image"})
        setNodePositionY(slot, getNodePositionY(slot) - gap);
}

// ---- buttons

void MyPageRightButtons::pressedMissionBtn(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    confirmSe();
    if (m_mission) m_mission(this);
}

void MyPageRightButtons::pressedPresent(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    confirmSe();
    if (m_present) m_present(this);
}

void MyPageRightButtons::pressedInformation(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    confirmSe();
    // The badge goes before the callback runs, without waiting for the open time to be stored.
    hideInformationBadge();
    if (m_information) m_information(this);
}

// Needs the nested part, so call it after the layout is read. It also decides whether the part
// shows at all: with no memory pieces counted it is hidden.
void MyPageRightButtons::setCallbackMemopiModeBtn(ButtonCallback callback) {
    if (!m_memopiMode) return;
    m_memopiMode->setVisible(TUserMemoryPieceDao::countAll() != 0);
    PartsBase* part = m_memopiMode;
    m_memopiMode->setCallbackOnClickBtn([this, part, callback](PartsBase*, engine::Ref*, unsigned int event) {
        if (event != kTouchUpInside) return;
        confirmSe();
        // The button stays disabled after this until something enables it again.
        part->setBtnEnable("_memoryModeButton", false); // one press only
        if (callback) callback(this);
    });
}

void MyPageRightButtons::setCallbackBeginnerLessonBtn(ButtonCallback callback) {
    if (!m_beginnerLesson) return;
    m_beginnerLesson->setCallbackOnClickBtn([this, callback](PartsBase*, engine::Ref*, unsigned int event) {
        if (event != kTouchUpInside) return;
        confirmSe();
        if (callback) callback(this);
    });
}

void MyPageRightButtons::moveToMemopiMode(AnimCallback callback) {
    if (!m_memopiMode) return;
    // The callback is in place before the sequence starts, so the end finds it.
    m_memopiMode->setAnimCallback(std::move(callback));
    // The home screen is locked until the end: a part without "start" (damaged or older layout)
    // would never end it and leave home locked for good, so its end then comes next frame.
    DispUtils::PartsRunSequenceOrEnd(m_memopiMode, "start");
}

// ---- tutorial arrows

void MyPageRightButtons::createTutorialArrowPresentButton() {
    engine::Node* arrow = PartsBase::loadUI(kArrowLayout);
    if (!arrow) return;
    arrow->setTag(kArrowTag);
    arrow->setRotation(270.0f);
    engine::Node* button = getObject("_presentButton");
    if (!button || !button->getParent()) return;
    // The arrow becomes a sibling of the button and shares its coordinates. Half the width is
    // taken off to reach the left edge: a button at x 300 and 80 wide puts the arrow at 260.
    arrow->setPosition(button->getPositionX() - button->getContentSize().width * 0.5f,
                       button->getPositionY());
    button->getParent()->addChild(arrow, kNoticeZOrder);
}

void MyPageRightButtons::deleteTutorialArrowPresentButton() {
    engine::Node* button = getObject("_presentButton");
    if (!button || !button->getParent()) return;
    // Looks among the button's siblings, where the create method put the arrow, and does nothing
    // if none carries the tag.
    if (engine::Node* arrow = button->getParent()->getChildByTag(kArrowTag)) arrow->removeFromParent();
}

void MyPageRightButtons::setTutorialArrowMissionButton() {
    engine::Node* missions = getObject("node_missions");
    // An arrow already there is kept, so repeated calls do not stack arrows.
    if (!missions || missions->getChildByTag(kArrowTag)) return;
    engine::Node* arrow = PartsBase::loadUI(kArrowLayout);
    if (!arrow) return;
    arrow->setTag(kArrowTag);
    arrow->setRotation(180.0f);
    // Half the node's height below its origin: a height of 100 gives y -50.
    arrow->setPositionY(-0.5f * missions->getContentSize().height);
    missions->addChild(arrow);
}

void MyPageRightButtons::setTutorialArrowMemoryModeButton(TutorialMessageParts* overlay) {
    if (!overlay) return;
    const engine::Rect button = getMemoryModeButtonRect();
    // The touch area uses the unraised rectangle; only the arrow's copy is moved. With an origin
    // at y 200 touches are taken from 200, while the arrow is placed from 208.
    overlay->setTouchEnableArea(button, true);
    overlay->createGuideArrow();
    // The arrow sits a little above the button's middle, pointing at its left edge.
    engine::Rect raised = button;
    raised.origin.y += 8;
    overlay->setArrowAdjustPosition(raised, 270, 0);
}

// Takes the nested part's position as the centre and the inner button's size as the extent, so it
// relies on the button being centred on the part. A part at (600, 300) with a 100 by 60 button
// gives the origin (550, 270). Without the part, its parent or the button the rectangle is empty.
engine::Rect MyPageRightButtons::getMemoryModeButtonRect() const {
    if (!m_memopiMode || !m_memopiMode->getParent()) return engine::Rect();
    auto* button = dynamic_cast<engine::ControlButton*>(m_memopiMode->getObject("_memoryModeButton"));
    if (!button) return engine::Rect();
    const engine::Vec2 centre = m_memopiMode->getParent()->convertToWorldSpace(m_memopiMode->getPosition());
    const engine::Size size = button->getContentSize();
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}
