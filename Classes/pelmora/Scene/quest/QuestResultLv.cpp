/*
 * Turns a card's state before the battle and the experience it gained into a timed gauge
 * animation. The calls build on each other: setDispData works out the starting position,
 * prepareAnim walks the level thresholds and stores a list of actions, startAnim plays the list
 * while update counts the number up, and endAnim jumps to the final picture. workExp changes its
 * meaning on the way: it is the position inside a level until startAnim, and the number shown in
 * the text from then on.
 */
#include "Classes/pelmora/Scene/quest/QuestResultLv.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kBar = "img_bar";
constexpr const char* kLevelAfter = "ccb_lv_after";

// Names the layout nodes the gauge relies on and their types. The level-after node is optional,
// which is why the code below tests its cast before using it.
const layoutmembers::Contract* membersOfQuestResultLv() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("ccb_lvUp", engine::Node),
        LAYOUT_MEMBER("ccb_lvMax", engine::Node),
        LAYOUT_MEMBER(kBar, engine::Scale9Sprite),
        LAYOUT_MEMBER_OPTIONAL(kLevelAfter, engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/quest/QuestResultLv", kMembers,
                                                   false);
    return &kContract;
}
[[maybe_unused]] const bool kQuestResultLvRegistered =
    registerMemberContract<QuestResultLv>(&membersOfQuestResultLv);
} // namespace

QuestResultLv* QuestResultLv::create() {
    auto* p = new QuestResultLv();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

QuestResultLv::~QuestResultLv() {
    clearActions();
}

// Each release balances the retain made in prepareAnim. prepareAnim also calls this before it
// builds a new list, so preparing twice does not leak the first set.
void QuestResultLv::clearActions() {
    for (engine::FiniteTimeAction* a : animActions)
        a->release();
    animActions.clear();
}

// Reads beforeCard, so that must be set first. Levels up to the card master's own maximum come
// from the ordinary table and higher ones from the limit-break table: with a master maximum of 60,
// level 60 uses levelUpId and level 61 uses limitBreakLevelUpId. The rows hold cumulative
// experience, so callers subtract two of them to get the size of a level.
MCardLevelUpExp QuestResultLv::thresholdRow(int level) const {
    const MCard& card = MCardDao::selectById(beforeCard.cardId);
    const int table = level <= card.maxCardLevel ? card.levelUpId : card.limitBreakLevelUpId;
    return MCardLevelUpExpDao::selectById(table, level);
}

void QuestResultLv::setDispData(const TUserCard& before) {
    beforeCard = before;
    setText("txt_lvValue", std::to_string(beforeCard.cardLevel));
    setNodeVisible(kLevelAfter, false);
    const MCardLevelUpExp current = thresholdRow(beforeCard.cardLevel);
    ConfigQuest* quest = ConfigQuest::getInstance();
    // After the forced tutorial each card has its own entry in the reply, found by userCardId;
    // without a match gainedExp keeps its value, which is zero on a new gauge. During the tutorial
    // one shared amount applies to the card.
    if (ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        for (const engine::Value& v : quest->cardExpDtoList) {
            if (v.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& e = v.asValueMap();
            if (getDataLL(e, "userCardId") == beforeCard.userCardId) {
                gainedExp = getDataInt(e, "exp");
                break;
            }
        }
    } else {
        gainedExp = quest->cardExp;
    }
    // Reply experience anywhere in the int range: differences and sums saturate.
    expIntoLevel = saturate::clamp<int>(saturate::sub(beforeCard.totalExp, current.totalExp));
    workExp = expIntoLevel;
    targetExp = saturate::add(expIntoLevel, gainedExp);
    setNodeVisible("ccb_lvUp", false);
    setNodeVisible("ccb_lvMax", false);
    setNodeVisible("txt_exp", false);
    levelCursor = beforeCard.cardLevel;
    if (beforeCard.cardLevel < beforeCard.maxCardLevel) {
        // The cursor names the level being filled towards, not the one reached, and levelRow is
        // always that level's row. prepareAnim depends on this pairing.
        levelCursor = beforeCard.cardLevel + 1;
        levelRow = thresholdRow(levelCursor);
        setText("txt_exp", "+0");
        needForNext = saturate::sub(levelRow.totalExp, current.totalExp);
        // Continuing the example, a next level at 1500 needs 500, so the bar starts at 250 / 500 =
        // 0.5. A level without a positive size shows a full bar instead of dividing by zero.
        const float ratio =
            needForNext > 0 ? static_cast<float>(expIntoLevel) / static_cast<float>(needForNext) : 1.f;
        setNodeScaleX(kBar, std::min(1.f, ratio));
    } else {
        // At the maximum the gain is shown dimmed but does not move the gauge: the target stays at
        // the current position and the bar is full.
        setText("txt_lvValue", "MAX");
        targetExp = expIntoLevel;
        setText("txt_exp", longToStringWithComma(gainedExp, true));
        setTextColor("txt_exp", engine::Color3B(255, 255, 255));
        setNodeOpacity("txt_exp", 127);
        setNodeScaleX(kBar, 1.f);
        barRatio = 1.f;
    }
}

void QuestResultLv::fillBar(float from, float to, float seconds, bool eased) {
    engine::Node* bar = getObject(kBar);
    if (!bar) return;
    // Stops a fill that is still running, since two scale actions on the same bar would overwrite
    // each other's value.
    bar->stopAllActions();
    bar->setScaleX(from);
    engine::ActionInterval* fill = engine::ScaleTo::create(seconds, to, bar->getScaleY());
    bar->runAction(eased ? static_cast<engine::ActionInterval*>(engine::EaseSineOut::create(fill)) : fill);
}

// Plays the mark's timeline only when the node is a PartsBase; a plain node is just made visible.
void QuestResultLv::showMark(bool max, bool withSound) {
    const char* mark = max ? "ccb_lvMax" : "ccb_lvUp";
    if (withSound) PelmoraSoundManager::getInstance()->playSE("11006", false, 0);
    setNodeVisible(mark, true);
    if (auto* part = dynamic_cast<PartsBase*>(getObject(mark)))
        part->runAnimationsForSequenceNamed("Default Timeline", 0);
}

void QuestResultLv::prepareAnim() {
    // Taken before workExp and needForNext are overwritten below, because the first fill has to
    // start where the bar stands now.
    const float startFill =
        needForNext > 0 ? static_cast<float>(workExp) / static_cast<float>(needForNext) : 0.f;
    levelUpCount = 0;
    workExp = targetExp;
    // The first level is counted outside the loop because levelRow already holds its threshold. In
    // the example 650 passes 500, leaving 150; if the following level needs 700, the loop stops
    // with one level gained and the bar ends at 150 / 700, about 0.21. The loop also stops once
    // the cursor reaches the maximum, so the level count cannot pass it.
    if (needForNext > 0 && workExp >= needForNext) {
        levelUpCount = 1;
        workExp -= needForNext;
        while (levelCursor < beforeCard.maxCardLevel) {
            const MCardLevelUpExp previous = levelRow;
            ++levelCursor;
            levelRow = thresholdRow(levelCursor);
            needForNext = saturate::sub(levelRow.totalExp, previous.totalExp);
            // A threshold that does not grow would count levels for nothing.
            if (needForNext <= 0 || workExp < needForNext) break;
            workExp -= needForNext;
            ++levelUpCount;
        }
    }
    const int maxLevel = beforeCard.maxCardLevel;
    barRatio = beforeCard.cardLevel + levelUpCount < maxLevel && needForNext > 0
                   ? static_cast<float>(workExp) / static_cast<float>(needForNext)
                   : 1.f;
    clearActions();
    // The create calls return autoreleased actions, which would be gone before startAnim runs in a
    // later frame. The retain keeps them until clearActions.
    auto keep = [this](engine::FiniteTimeAction* a) {
        a->retain();
        animActions.push_back(a);
    };
    const float ratio = barRatio;
    if (levelUpCount == 0) {
        keep(engine::CallFunc::create([this, startFill, ratio] {
            finalFillStarted = true;
            PelmoraSoundManager::getInstance()->playSE("13012", false, 0);
            fillBar(startFill, ratio, 0.9f, true);
        }));
    } else {
        // One fill and mark for each level gained. Only the first fill starts from the old
        // position, later ones start empty. With two levels gained below the maximum, the marks
        // come at 0 and 0.4 seconds, the last partial fill at 0.6, and the list ends at 1.5
        // seconds.
        for (int j = 1; j <= levelUpCount; ++j) {
            keep(engine::DelayTime::create(j == 1 ? 0.f : 0.4f));
            const bool max = beforeCard.cardLevel + j == maxLevel;
            const int level = std::min(beforeCard.cardLevel + j, maxLevel);
            const float from = j == 1 ? startFill : 0.f;
            keep(engine::CallFunc::create([this, max, level, from] {
                PelmoraSoundManager::getInstance()->playSE("13012", false, 0);
                if (auto* after = dynamic_cast<PartsBase*>(getObject(kLevelAfter))) {
                    after->setText("txt_lvValue_after", std::to_string(level));
                    after->setVisible(true);
                    after->runAnimationsForSequenceNamed("Default Timeline", 0);
                }
                fillBar(from, 1.f, max ? 0.9f : 0.2f, false);
                showMark(max, true);
            }));
        }
        // Only a card that stays below its maximum has a partial level left to fill. At the
        // maximum finalFillStarted therefore remains false, which endAnim relies on.
        if (beforeCard.cardLevel + levelUpCount < maxLevel) {
            keep(engine::DelayTime::create(0.2f));
            keep(engine::CallFunc::create([this, ratio] {
                PelmoraSoundManager::getInstance()->playSE("13012", false, 0);
                fillBar(0.f, ratio, 0.9f, true);
                finalFillStarted = true;
            }));
        }
    }
    // Waits as long as the longest fill, 0.9 seconds, so the sound is not cut off while the bar is
    // still moving.
    keep(engine::DelayTime::create(0.9f));
    keep(engine::CallFunc::create([] { PelmoraSoundManager::getInstance()->stopSENoWait(true); }));
}

void QuestResultLv::startAnim() {
    setNodeVisible("txt_exp", true);
    if (beforeCard.cardLevel == beforeCard.maxCardLevel) return;
    const float t = getTotalAnimTime();
    // The number finishes counting before the total time is over: after a third of it when the bar
    // ends low, after half of it when the bar ends high.
    const float c = barRatio < 0.3f ? 3.f : barRatio < 0.5f ? 2.5f : 2.f;
    const float frame = static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
    workExp = 0;
    const float frames = t / (c * (frame > 0 ? frame : 1.f / 60.f));
    // In the example one level gained gives 2.2 seconds and a divisor of 3, so 44 frames at 60 per
    // second; 400 / 44 rounds up to 10 per frame. The minimum of 1 keeps the count moving for
    // small gains.
    countStep = std::max(1, static_cast<int>(std::ceil(static_cast<float>(gainedExp) / frames)));
    scheduleUpdate();
    if (!animActions.empty()) runAction(engine::Sequence::create(animActions));
}

// Advances once per frame whatever time has passed. The minimum makes the last step land exactly
// on gainedExp, and a gain of zero ends the count on the first call.
void QuestResultLv::update(float) {
    workExp = std::min(saturate::add(workExp, countStep), gainedExp);
    setText("txt_exp", longToStringWithComma(workExp, true));
    if (workExp >= gainedExp) unscheduleUpdate();
}

// Does not stop the gauge's own action list; the caller must do that first, or the remaining steps
// would restart the fill after the final scale is set.
void QuestResultLv::endAnim() {
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
    unscheduleUpdate();
    if (engine::Node* bar = getObject(kBar)) {
        bar->stopAllActions();
        bar->setScaleX(barRatio);
    }
    if (levelUpCount > 0)
        if (auto* after = dynamic_cast<PartsBase*>(getObject(kLevelAfter)))
            after->setText("txt_lvValue_after", std::to_string(beforeCard.cardLevel + levelUpCount));
    setText("txt_exp", longToStringWithComma(gainedExp, true));
    // Reached when the player skips before the last partial fill, and also whenever the card
    // arrives at its maximum, since that path leaves the flag false. The maximum mark is repeated
    // without sound, the ordinary level-up mark with it.
    if (!finalFillStarted && levelUpCount > 0) {
        setNodeVisible(kLevelAfter, true);
        const bool max = beforeCard.cardLevel + levelUpCount == beforeCard.maxCardLevel;
        runAction(engine::CallFunc::create([this, max] { showMark(max, !max); }));
    }
}
