/*
 * Runs a drawer with three buttons as a small state machine: starting a timeline sets the moving
 * state, its end sets the resting one, and taps on the tab count only at rest. The badges on the
 * buttons show the live counts of ConfigMypage, while the tab's "N" compares those counts with the
 * ones saved in PelmoraOptionManager. Opening the drawer saves the current counts as seen, and
 * setNotice afterwards only lowers them. A button press saves the time of the move and then runs
 * the callback set for that button.
 */
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"

#include <iterator>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/base/Selectors.h"

namespace {

// The counts last seen with the drawer open, and the dates of the last move to each screen.
constexpr const char* kFriendSeenKey = "friend_badge_count";
constexpr const char* kPartySeenKey = "party_badge_count";
constexpr const char* kCommunitySeenKey = "community_badge_count";
constexpr const char* kCommunityDateKey = "pelmora:move_to_community_date";
constexpr const char* kPartyDateKey = "pelmora:move_to_party_date";
constexpr const char* kFriendDateKey = "pelmora:move_to_friend_date";
// Indexed by the AnimationType value in convertEnumToString, so the order here has to follow that
// enum.
constexpr const char* kTimelines[] = {"open", "close", "loop"};
constexpr const char* kTabBadge = "node_badge_communication";
constexpr const char* kCommunityBadge = "node_badge_community";
constexpr const char* kPartyBadge = "node_badge_party";
constexpr const char* kFriendBadge = "node_badge_friend";

PelmoraOptionManager* store() {
    return PelmoraOptionManager::getInstance();
}

} // namespace

MyPageLeftButtons* MyPageLeftButtons::create() {
    auto* column = new MyPageLeftButtons();
    if (!column->init()) {
        delete column;
        return nullptr;
    }
    column->autorelease();
    return column;
}

engine::SEL_CCControlHandler MyPageLeftButtons::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    // The strings are the names the layout asks for, so "pressedSubQuest" has to stay as it is
    // although it leads to pressedCommunity.
    static constexpr handlertable::Button<MyPageLeftButtons> kButtons[] = {
        {"pressedSubQuest", &MyPageLeftButtons::pressedCommunity},
        {"pressedParty", &MyPageLeftButtons::pressedParty},
        {"pressedFriend", &MyPageLeftButtons::pressedFriend},
        {"onClickedOpenButton", &MyPageLeftButtons::onClickedOpenButton},
    };
    // Unlike MyPageHideoutAndStoryButton, nothing falls back to PartsBase here, so a new button of
    // this part needs its own row in the table.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool MyPageLeftButtons::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// ---- the tab and its timelines

std::string MyPageLeftButtons::convertEnumToString(int type) {
    // A value outside the table, such as -1 or 3, gives an empty name, which runAnimation takes as
    // nothing to play and leaves the state alone.
    if (type < 0 || type >= static_cast<int>(std::size(kTimelines))) return {};
    return kTimelines[type];
}

MyPageLeftButtons::TabState MyPageLeftButtons::convertAnimationTypeToTabState(int type) {
    switch (type) {
    case Open:
        return Opening;
    case Close:
        return Closing;
    // The loop counts as rest and not as movement: the drawer is Closed while it plays, so a tap
    // can open it at any point of the loop.
    case Loop:
        return Closed;
    default:
        return None;
    }
}

void MyPageLeftButtons::runAnimation(AnimationType type) {
    const std::string name = convertEnumToString(type);
    if (name.empty()) return;
    // Set before the timeline starts, so that an end reported at once is not overwritten. Open
    // gives Opening here, and the end of "open" then gives Opened.
    m_tabState = convertAnimationTypeToTabState(type);
    DispUtils::PartsRunSequenceNamed(this, name);
}

void MyPageLeftButtons::completedAnimationSequenceNamed(const char* sequence) {
    const std::string name = sequence ? sequence : "";
    if (name == "loop") {
        m_tabState = Closed;
        return; // the pending callback waits for the next other timeline
    }
    if (name == "close")
        m_tabState = Closed;
    else if (name == "open")
        m_tabState = Opened;
    // The end of any timeline but "loop" uses up the callback, even one whose name changes no
    // state.
    if (m_anim) {
        // Emptied before the call: a callback that sets a new one would otherwise destroy
        // itself while it runs, and emptying afterwards would drop the one it set.
        AnimCallback once = std::move(m_anim);
        // A moved-from std::function is valid but its content is unspecified, so it is emptied
        // explicitly for the test above to hold next time.
        m_anim = nullptr;
        // The name is a local copy, so the pointer stays valid for the whole call even if the
        // callback starts another timeline. A null sequence arrives as an empty string.
        once(name.c_str());
    }
}

void MyPageLeftButtons::onClickedOpenButton(engine::Ref*, unsigned int) {
    // Taps while the drawer is moving are dropped, without the sound, so a timeline is not cut off
    // halfway by its opposite.
    if (m_tabState != Opened && m_tabState != Closed) return;
    PelmoraSoundManager::getInstance()->playSE("14005", false, 0.0f);
    if (m_tabState == Opened) {
        // The counts were saved when the drawer opened, so the mark goes as it closes.
        // setNoticeTab brings it back if a count has grown since.
        setNodeVisible(kTabBadge, false);
        runAnimation(Close);
        return;
    }
    runAnimation(Open);
    const ConfigMypage* state = ConfigMypage::getInstance();
    // What is waiting as the drawer opens counts as seen: with a friend count of 3 saved here,
    // setNoticeTab stays quiet at 3 and marks the tab at 4.
    store()->saveIntByKey(kCommunitySeenKey, state->unreadGuildChatCount, false);
    store()->saveIntByKey(kPartySeenKey, state->newPartyCount, false);
    store()->saveIntByKey(kFriendSeenKey, state->friendReceivedCount, true);
}

// ---- badges

namespace {
LabeledAttensionBadge* badge(const MyPageLeftButtons* column, const char* name) {
    // Null when the node is absent or of another class; the callers then skip that badge.
    return dynamic_cast<LabeledAttensionBadge*>(column->getObject(name));
}
} // namespace

void MyPageLeftButtons::setAllNoticeInvisible() {
    for (const char* name : {kTabBadge, kCommunityBadge, kPartyBadge, kFriendBadge})
        if (LabeledAttensionBadge* b = badge(this, name)) b->setVisible(false);
}

void MyPageLeftButtons::setNoticeCommunity() {
    LabeledAttensionBadge* b = badge(this, kCommunityBadge);
    if (!b) return;
    const int count = ConfigMypage::getInstance()->unreadGuildChatCount;
    b->setVisible(count > 0);
    if (count > 0) b->setLabelNumText(count, kBadgeLimit);
}

void MyPageLeftButtons::setNoticeParty() {
    LabeledAttensionBadge* b = badge(this, kPartyBadge);
    if (!b) return;
    const int count = ConfigMypage::getInstance()->newPartyCount;
    // Unlike the other two counts, a negative one is shown as well, as "N" without a number: -1
    // gives "N", 0 hides the badge and 5 goes to the number label.
    b->setVisible(count != 0);
    if (count < 0)
        b->setLabelText("N");
    else if (count > 0)
        b->setLabelNumText(count, kBadgeLimit);
}

void MyPageLeftButtons::setNoticeFriend() {
    LabeledAttensionBadge* b = badge(this, kFriendBadge);
    if (!b) return;
    const int count = ConfigMypage::getInstance()->friendReceivedCount;
    b->setVisible(count > 0);
    if (count > 0) b->setLabelNumText(count, kBadgeLimit);
}

void MyPageLeftButtons::setTabBadgeNode() {
    if (LabeledAttensionBadge* b = badge(this, kTabBadge)) {
        b->setVisible(true);
        b->setLabelText("N");
    }
}

void MyPageLeftButtons::setNoticeTab() {
    // Hidden first, so that a mark from an earlier call does not stay when no count has grown.
    if (LabeledAttensionBadge* b = badge(this, kTabBadge)) b->setVisible(false);
    const ConfigMypage* state = ConfigMypage::getInstance();
    const std::pair<const char*, int> counts[] = {{kFriendSeenKey, state->friendReceivedCount},
                                                  {kPartySeenKey, state->newPartyCount},
                                                  {kCommunitySeenKey, state->unreadGuildChatCount}};
    for (const auto& [key, current] : counts) {
        // Strictly less, so an unchanged count is not news. One grown count is enough, as the
        // single mark stands for all three.
        if (store()->getIntByKey(key) < current) {
            setTabBadgeNode();
            return;
        }
    }
}

void MyPageLeftButtons::saveValueNeedCalcTabNBadge() {
    const ConfigMypage* state = ConfigMypage::getInstance();
    const std::pair<const char*, int> counts[] = {{kFriendSeenKey, state->friendReceivedCount},
                                                  {kPartySeenKey, state->newPartyCount},
                                                  {kCommunitySeenKey, state->unreadGuildChatCount}};
    bool lowered = false;
    for (const auto& [key, current] : counts) {
        // Follows a count down so that the next rise is noticed. With 5 saved and 2 now, 2 is
        // saved and a rise to 3 marks the tab; against the old 5 it would not.
        if (store()->getIntByKey(key) > current) {
            store()->saveIntByKey(key, current, false);
            lowered = true;
        }
    }
    if (lowered) store()->flush();
}

void MyPageLeftButtons::setNotice() {
    setAllNoticeInvisible();
    setNoticeCommunity();
    setNoticeParty();
    setNoticeFriend();
    setNoticeTab();
    // Counts that have grown are left as saved, so their mark on the tab comes back on each later
    // call until the drawer is opened.
    saveValueNeedCalcTabNBadge();
}

void MyPageLeftButtons::setupRestricted() {
    // Exactly one of the two nodes is shown, so both have to be switched together.
    const bool open = ConfigMypage::getInstance()->isOpenFunction(FUNCTION_TYPE_COMMUNITY);
    setNodeVisible("btn_community", open);
    setNodeVisible("btn_community_disabled", !open);
}

// ---- the three buttons

void MyPageLeftButtons::press(unsigned int event, const char* dateKey, const ButtonCallback& callback) {
    if (event != kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The sound is played even without a callback, but no date is saved, since no move follows.
    if (!callback) return;
    // Saved before the callback runs, because the callback may leave this screen. The time comes
    // from TimeSyncLogic rather than straight from the device clock.
    store()->saveStringByKey(
        dateKey, DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime()),
        true);
    // The parameter refers to the member itself, so a handler that sets a new callback would
    // destroy the one being run; the copy lives until the call returns.
    ButtonCallback run = callback;
    run(this);
}

void MyPageLeftButtons::pressedCommunity(engine::Ref*, unsigned int event) {
    press(event, kCommunityDateKey, m_community);
}

void MyPageLeftButtons::pressedParty(engine::Ref*, unsigned int event) {
    press(event, kPartyDateKey, m_party);
}

void MyPageLeftButtons::pressedFriend(engine::Ref*, unsigned int event) {
    press(event, kFriendDateKey, m_friend);
}

void MyPageLeftButtons::setTutorialArrowPartyButton(TutorialMessageParts* overlay) {
    if (!overlay) return;
    const engine::Rect rect = getPartyRect();
    // The touch area and the arrow share this one rectangle, so they stay on the same button.
    overlay->setTouchEnableArea(rect, true);
    overlay->createGuideArrow();
    overlay->setArrowAdjustPosition(rect, 90, 0);
}

engine::Rect MyPageLeftButtons::getPartyRect() const {
    engine::Node* party = getObject("_partyButton");
    // A node's position is given in its parent's space, so the parent does the conversion, and
    // without one there is nothing to convert with.
    if (!party || !party->getParent()) return engine::Rect();
    const engine::Vec2 centre = party->getParent()->convertToWorldSpace(party->getPosition());
    const engine::Size size = party->getContentSize();
    // Takes the position as the middle of the button and steps back half its size: a centre of
    // (300, 200) and a size of 100 by 60 give a corner at (250, 170). This holds for a node
    // anchored at its centre.
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}
