#include "Classes/pelmora/Scene/event/EventScoreAttackResultLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/quest/AreaScoreBadgePopup.h"
#include "Classes/pelmora/parts/quest/QuestScoreBadgePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kHighScoreIconLayout = "ccbi/parts/quest/puzzleMission/ResultHighScoreIcon";
constexpr int kQuestBadgeTag = 101;
constexpr int kAreaBadgeTag = 102;

} // namespace

namespace {

constexpr int kPopupZOrder = 2147483646;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

std::string comma(std::int64_t v) {
    return PartsBaseReader::longToStringWithComma(v, false);
}

// Off the screen at once, gone at the end of the frame: the callback running in it ends first.
void removeLater(engine::Node* node) {
    node->retain();
    node->autorelease();
    node->removeFromParent();
}

} // namespace

int EventScoreAttackResultLayer::firstQuestBadgeIndex(const std::vector<QuestBadgeRewardDto>& rewards) {
    int leading = 0;
    for (const QuestBadgeRewardDto& r : rewards) {
        if (r.status == 1) break;
        ++leading;
    }
    return leading;
}

bool EventScoreAttackResultLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                            engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler EventScoreAttackResultLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<EventScoreAttackResultLayer> kButtons[] = {
        {"btnEvent:", &EventScoreAttackResultLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void EventScoreAttackResultLayer::buildViews() {
    showStatusBar(true, 0.5f, 0.2f, nullptr, true);
}

void EventScoreAttackResultLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    setCaption(SCENE_SCORE_ATTACK_RESULT, true, this);
    dispData();
    // A layout without an opening timeline has nothing to wait for.
    DispUtils::PartsRunSequenceOrEnd(this, "", {.end = "", .start = DispUtils::SequenceStart::kAnyRunning});
}

void EventScoreAttackResultLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void EventScoreAttackResultLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void EventScoreAttackResultLayer::dispData() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    setText("txt_base_score", comma(quest->getTotalDamage()));
    setText("txt_turn_count",
            comma(quest->getTurnCount()) + CCINIParserManager::getInstance()->getCNLang("00484"));
    setText("txt_max_damage", comma(quest->getMaxDamage()));
    setNodeVisible("txt_score", false);
    if (auto* best = getObjectAs<engine::Label>("txt_high_score"))
        TextLabelUtil::setProportionalNumText(best, quest->getPreviousTotalScore(), 9999999999LL);
    _questBadgeIndex = firstQuestBadgeIndex(quest->getQuestBadgeRewardDtoList());
}

void EventScoreAttackResultLayer::completedAnimationSequenceNamed(const char*) {
    // The opening's steps run once: a second completion would clear the skip, count again from
    // 0, add a second icon and open the badge popups anew.
    if (_isOpeningDone) return;
    _isOpeningDone = true;
    _isSkipped = ConfigQuest::getInstance()->getTotalScore() == 0;
    dispRollUpScore();
}

void EventScoreAttackResultLayer::finishCount() {
    // A skip ends the count from its formatter, and when that step also reaches the count's end
    // the sequence's final callback fires in the same step: without this guard the icon, "13005"
    // and the badge popups would come twice.
    if (_isCountEnded) return;
    _isCountEnded = true;
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
    dispHighScoreIcon();
}

void EventScoreAttackResultLayer::dispRollUpScore() {
    const std::int64_t total = ConfigQuest::getInstance()->getTotalScore();
    auto* label = getObjectAs<engine::Label>("txt_score");
    if (!label) {
        finishCount();
        return;
    }
    TextLabelUtil::setProportionalNumText(label, total, 999999999);
    label->setString("");
    if (_isSkipped) {
        label->setVisible(true);
        label->setString(comma(total));
        finishCount();
        return;
    }
    sound("13012");
    label->setVisible(true);
    // A skip tap only marks the skip: the count's next step shows the total, stops the count
    // and ends it. That step may format twice (the count's start and its first update), and its
    // final callback may still fire after it: `finishCount` runs its end once.
    auto format = [this, label, total](std::int64_t v) {
        if (!_isSkipped) return comma(v);
        if (!_isCountEnded) {
            label->stopAllActions();
            label->setString(comma(total));
            finishCount();
        }
        return comma(total);
    };
    label->runAction(engine::Sequence::create(AnimNumber::create(0.8f, 0, total, format),
                                              engine::CallFunc::create([this] { finishCount(); }), nullptr));
}

void EventScoreAttackResultLayer::dispHighScoreIcon() {
    if (!ConfigQuest::getInstance()->getIsHighScore()) {
        showRewardPopup();
        return;
    }
    auto* icon = dynamic_cast<PartsBase*>(PartsBase::loadUI(kHighScoreIconLayout));
    if (!icon) {
        showRewardPopup();
        return;
    }
    if (!getObject("node_highScoreIcon")) {
        // An icon with nowhere to stand never runs its timeline, so the badges and "next"
        // would wait for good: the rewards come at once.
        engine::log("EventScoreAttackResultLayer: no node_highScoreIcon; the new best's icon is not shown");
        sound("13005");
        showRewardPopup();
        return;
    }
    if (_isSkipped) {
        showRewardPopup();
    } else {
        icon->setAnimCallback([this](const char*) { showRewardPopup(); });
        icon->runAnimationsForSequenceNamed("Default Timeline", 0);
    }
    sound("13005");
    addChildObject("node_highScoreIcon", icon);
}

bool EventScoreAttackResultLayer::rewardsDue() const {
    ConfigQuest* quest = ConfigQuest::getInstance();
    return _questBadgeIndex < static_cast<int>(quest->getQuestBadgeRewardDtoList().size()) ||
           _areaBadgeIndex < static_cast<int>(quest->getAreaBagdeRewardList().size());
}

void EventScoreAttackResultLayer::showRewardPopup() {
    _isSkipped = true;
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (_questBadgeIndex < static_cast<int>(quest->getQuestBadgeRewardDtoList().size()))
        showQuestRewardPopup();
    else if (_areaBadgeIndex < static_cast<int>(quest->getAreaBagdeRewardList().size()))
        showAreaRewardPopup();
}

void EventScoreAttackResultLayer::showQuestRewardPopup() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const auto& rewards = quest->getQuestBadgeRewardDtoList();
    auto* popup = dynamic_cast<QuestScoreBadgePopup*>(PartsBase::loadUI(QuestScoreBadgePopup::kLayout));
    if (!popup) {
        // Without the popup its badges cannot be shown; the rest goes on.
        _questBadgeIndex += static_cast<int>(rewards.size());
        showRewardPopup();
        return;
    }
    popup->setTag(kQuestBadgeTag);
    popup->setDispData(rewards, quest->questGroupId);
    const int count = static_cast<int>(rewards.size());
    popup->closeCallback = [this, count](QuestScoreBadgePopup* closed) {
        _questBadgeIndex += count;
        showRewardPopup();
        removeLater(closed);
    };
    addChild(popup, kPopupZOrder);
}

void EventScoreAttackResultLayer::showAreaRewardPopup() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const auto& rewards = quest->getAreaBagdeRewardList();
    int owned = 0, total = 0;
    ScoreAttackLogic::getAreaBadgeProgress(owned, total, quest->areaGroupId);
    auto* popup = dynamic_cast<AreaScoreBadgePopup*>(PartsBase::loadUI(AreaScoreBadgePopup::kLayout));
    if (!popup) {
        ++_areaBadgeIndex;
        showRewardPopup();
        return;
    }
    popup->setTag(kAreaBadgeTag);
    popup->setDispData(rewards[static_cast<std::size_t>(_areaBadgeIndex)], quest->areaGroupId,
                       areaBadgeCountAt(owned, static_cast<int>(rewards.size()), _areaBadgeIndex), total);
    popup->closeCallback = [this](AreaScoreBadgePopup* closed) {
        ++_areaBadgeIndex;
        showRewardPopup();
        removeLater(closed);
    };
    addChild(popup, kPopupZOrder);
}

void EventScoreAttackResultLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (getIsMovePage() || !_isOpeningDone || !sender || !button) return;
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
    const std::string name = button->getName();
    if (name != "btn_dummy" && name != "btn_next") return;
    if (!_isSkipped) {
        sound("11001");
        _isSkipped = true;
        return;
    }
    // A skip ends the count only in its next step: leaving before would still show the icon,
    // play "13005" and open the badge popups on the screen that is going.
    if (name == "btn_dummy" || !_isCountEnded || rewardsDue()) return;
    sound("11001");
    setIsMovePage(true);
    QuestResultSequenceManager::getInstance()->resumeSequence(this);
}

void EventScoreAttackResultLayer::keyBackClicked(engine::Event*) {
    if (auto* quest = dynamic_cast<QuestScoreBadgePopup*>(getChildByTag(kQuestBadgeTag))) {
        quest->keyBackClicked();
        return;
    }
    if (auto* area = dynamic_cast<AreaScoreBadgePopup*>(getChildByTag(kAreaBadgeTag))) {
        area->keyBackClicked();
        return;
    }
    if (engine::Node* next = getObject("btn_next")) btnEvent(next, PartsBase::kTouchUpInside);
}
