/*
 * Shows up to three badge rewards with their conditions, scores and state, then reveals the newly
 * earned marks one after another. setDispData fills the rows and queues the parts to reveal in
 * animList; the two runAnimation methods take turns, one scheduling the entry at animIndex and the
 * other playing it and moving on. The scorebadge helpers centre a popup and handle its OK button,
 * and the owner hears of the closing only after the "end" sequence.
 */
#include "Classes/pelmora/parts/quest/QuestScoreBadgePopup.h"

#include <cstdio>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {
// The layout numbers its rows from 1, and rewards after the third are not shown.
constexpr int kRows = 3;
// Scheduling and unscheduling must use the same key, and it allows one pending reveal at a time.
constexpr const char* kRevealKey = "QuestScoreBadgePopup.reveal";

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// Builds a node name from a numbered pattern. A name of 64 characters or more would be cut off;
// the longest used here, such as ico_bdg_crown_off3_3, has 20.
std::string member(const char* format, int a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a);
    return buf;
}
std::string member(const char* format, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}
} // namespace

namespace scorebadge {

std::string rewardName(int objectType, std::int64_t objectId) {
    // These two types get an empty name, so their row shows only the amount and unit.
    if (objectType == 3 || objectType == 6) return std::string();
    return PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(objectType), objectId, false);
}

std::string rewardCount(int objectType, std::int64_t objectId, int count) {
    return PartsBaseObj::longToStringWithComma(count, false) +
           PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(objectType), objectId, true);
}

void centreInWindow(PartsBase* popup) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    // The popup's origin is now the window's centre, so the background is moved back by half a
    // window. At 1136 by 640 the popup sits at 568, 320 and the background at -568, -320 within
    // it.
    popup->setNodePosition("background", -win.width / 2, -win.height / 2);
}

void installOkHandlers(PartsBase* popup, std::function<void()> closed) {
    popup->setCallbackOnClickBtn([](PartsBase* part, engine::Ref* sender, unsigned int event) {
        // Letting go outside the button counts as a press too; other events are ignored.
        if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
        if (!sender || sender != part->getObject("btn_ok")) return;
        playSE("11001");
        // Disabled at once, so a second press cannot start hiding again.
        if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
        part->hide(0);
    });
    // The owner is told when the "end" sequence reports, not when the button is pressed, so the
    // closing animation can play out.
    popup->setAnimCallback([closed = std::move(closed)](const char* sequence) {
        if (sequence && std::string(sequence) == "end" && closed) closed();
    });
}

} // namespace scorebadge

QuestScoreBadgePopup* QuestScoreBadgePopup::create() {
    return engine::createAutoreleased<QuestScoreBadgePopup>();
}

void QuestScoreBadgePopup::onEnter() {
    PartsBase::onEnter();
    scorebadge::centreInWindow(this);
}

// Status 2 shows a row as already cleared, with lit crowns and the clear mark. Status 1 starts
// with unlit crowns and queues the reveal, and other values stay unlit. Entries are added to
// animList without emptying it and animIndex is not reset, so one call per popup is expected.
void QuestScoreBadgePopup::setDispData(const std::vector<QuestBadgeRewardDto>& rewards,
                                       std::int64_t questGroupId) {
    for (int n = 1; n <= kRows; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const bool shown = i < rewards.size();
        setNodeVisible(member("node_badge_title%d", n), shown);
        if (!shown) continue;
        const QuestBadgeRewardDto& r = rewards[i];
        std::string condition, score;
        ScoreAttackLogic::getConditionalText(condition, score, r.badgeId);
        setText(member("txt_condition%d", n), condition);
        setText(member("txt_score%d", n), score);
        setImg(member("item_img%d", n), PelmoraResourceUtil::getObjectImagePath(
                                            static_cast<GameObjectType>(r.objectType), r.objectId));
        setText(member("item_name%d", n), scorebadge::rewardName(r.objectType, r.objectId));
        setText(member("item_num%d", n), scorebadge::rewardCount(r.objectType, r.objectId, r.count));
        // Row n has n crowns. If only row 2 has status 1, the queue holds badge2_1, badge2_2 and
        // then clear2.
        for (int k = 1; k <= n; ++k) {
            setNodeVisible(member("ico_bdg_crown_on%d_%d", n, k), r.status == 2);
            setNodeVisible(member("ico_bdg_crown_off%d_%d", n, k), r.status != 2);
            const std::string badge = member("badge%d_%d", n, k);
            setNodeVisible(badge, false);
            if (r.status == 1)
                if (auto* part = getObjectAs<PartsBase>(badge))
                    animList.push_back({kCrown, part, kRevealInterval});
        }
        setNodeVisible(member("ico_clear%d", n), r.status == 2);
        const std::string clear = member("clear%d", n);
        setNodeVisible(clear, r.status == 1);
        if (r.status == 1)
            if (auto* part = getObjectAs<PartsBase>(clear)) {
                // Hidden again until its turn. A clear node that is not a PartsBase cannot play a
                // sequence, so it simply stays visible.
                part->setVisible(false);
                animList.push_back({kClearMark, part, kRevealInterval});
            }
    }
    setText("title", CCINIParserManager::getInstance()->getCNLang(
                         ScoreAttackLogic::isAllCleared(questGroupId) ? "02439" : "02440"));
    // The first reveal starts without the interval that separates the later ones.
    if (!animList.empty()) animList.front().delay = 0;
    runAnimation();
    installHandlers();
}

// Schedules the entry at animIndex and does nothing once the list is used up, which ends the
// chain. An empty list never starts one.
void QuestScoreBadgePopup::runAnimation() {
    if (animIndex < 0 || static_cast<std::size_t>(animIndex) >= animList.size()) return;
    scheduleOnce([this](float dt) { runAnimation(dt); }, animList[static_cast<std::size_t>(animIndex)].delay,
                 kRevealKey);
}

void QuestScoreBadgePopup::runAnimation(float) {
    // Frees the key before the next entry is scheduled under it.
    unschedule(kRevealKey);
    if (animIndex < 0 || static_cast<std::size_t>(animIndex) >= animList.size()) return;
    const Anim anim = animList[static_cast<std::size_t>(animIndex)];
    anim.node->setVisible(true);
    anim.node->runAnimationsForSequenceNamed("start", 0);
    // Advanced before the next scheduling, otherwise the same entry would play again.
    ++animIndex;
    runAnimation();
    playSE(anim.kind == kClearMark ? "13013" : "13015");
}

// Sends the back key through the OK button, so both close the popup in the same way.
void QuestScoreBadgePopup::keyBackClicked() {
    invokeButtonEvent("btn_ok");
}

void QuestScoreBadgePopup::installHandlers() {
    // closeCallback is looked up when the sequence ends, so the owner may still set it after
    // setDispData.
    scorebadge::installOkHandlers(this, [this] {
        if (closeCallback) closeCallback(this);
    });
}
