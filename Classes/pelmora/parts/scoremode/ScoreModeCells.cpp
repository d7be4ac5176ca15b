/*
 * Fills the score mode's two list cells from master data and the player's records. A stage cell
 * uses the stage's ids to find the weekly record, the quest and its play status, and for
 * difficulty 1 it also asks remainingTime() for the quest group's countdown. A title cell shows
 * one title, and a press makes btnEvent() pass the cell itself to the callback that matches the
 * button's name. Callbacks may be left empty.
 */
#include "Classes/pelmora/parts/scoremode/ScoreModeCells.h"

#include <cstdint>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MTitle.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MScoremode.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

// ---- stage

namespace {
// The seconds to show in the time window of a kind 1 stage's quest group, 0 for none.
std::int64_t remainingTime(std::int64_t questGroupId, std::int64_t now) {
    const MQuestGroup& group = MQuestGroupDao::selectById(questGroupId);
    std::int64_t remaining = 0;
    // Join condition 2 takes its time from the weekly opening rule and 0 from the group's own
    // start and end dates; other conditions have no countdown.
    if (group.joinConditionType == 2) {
        remaining = QuestOpenConditionCheckLogic::getWeekRemainTime(questGroupId, now);
    } else if (group.joinConditionType == 0) {
        const std::int64_t start = DateUtil::timeValueOf(group.playableStartDate);
        const std::int64_t end = DateUtil::timeValueOf(group.playableEndDate);
        // Both ends count as inside the window, but at now == end the remainder is 0 and the check
        // below still returns 0.
        if (now < start || now > end) return 0;
        remaining = end - now;
    } else {
        return 0;
    }
    if (remaining <= 0) return 0;
    const int maxHours = PelmoraAppConfig::getAsInt(APP_CONFIG_QUEST_REMAIN_TIME_MAX_HOURS, 0);
    // A window longer than the cap stays hidden until it is near enough: with a cap of 24 hours,
    // 86400 seconds are shown and 86401 give 0. A cap below 1 means no limit. Widening before the
    // multiplication keeps a large hour count from overflowing an int.
    if (maxHours >= 1 && remaining > static_cast<std::int64_t>(maxHours) * 3600) return 0;
    return remaining;
}
} // namespace

void ScoreModeSelectItem::setDispData(const MScoremode& stage) {
    const std::int64_t me = scoremode::myAccountId();
    const auto& weekly = TScoremodeRecodeDao::selectById(me, stage.scoremodeId, ScoreType{0}, TermType{2});
    setText("txt_highscore", longToStringWithComma(weekly.scoreParam, false));
    // A difficulty outside 0 to 2 leaves both images as they were.
    switch (stage.difficulty) {
    case 0:
        setImg("img_dairy", "images/ui/que_00009.png");
        setImg("img_bk", "images/ui/tab_00082.png");
        break;
    case 1:
        setImg("img_dairy", "images/ui/que_00008.png");
        setImg("img_bk", "images/ui/tab_00081.png");
        break;
    case 2:
        setImg("img_dairy", "images/ui/que_00007.png");
        setImg("img_bk", "images/ui/tab_00080.png");
        break;
    default:
        break;
    }
    const MQuest& quest = MQuestDao::selectById(stage.questId);
    setText("txt_title", quest.questName);
    setText("txt_orbe", std::to_string(stage.orbCost));
    // Play status 0 marks the quest as new, and the mark's animation is started only in that case.
    if (TQuestStatusDao::selectById(me, stage.questId).playStatus != 0) {
        setNodeVisible("ccb_new", false);
    } else {
        setNodeVisible("ccb_new", true);
        partsRunAnimationsForSequenceNamed("ccb_new", "idle", 0);
    }
    // Other difficulties leave here, so their quest group is not looked up.
    if (stage.difficulty != 1) {
        setNodeVisible("node_time", false);
        return;
    }
    const std::int64_t remaining =
        remainingTime(quest.questGroupId, TimeSyncLogic::getInstance()->getSyncedUnixTime());
    setNodeVisible("node_time", remaining > 0);
    if (remaining > 0) setText("txt_time", QuestOpenConditionCheckLogic::makeRamainTimeString(remaining));
}

// ---- title

void ScoreModeTitleItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // The sound comes before the name check, so a button with no matching callback still clicks.
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    if (button->getName() == "btn_heart" && _onHeart)
        _onHeart(this);
    else if (button->getName() == "btn_score" && _onScore)
        _onScore(this);
}

void ScoreModeTitleItem::clearDispData() {
    setText("txt_title", "");
    setText("txt_highscore", "");
    setText("txt_item", "");
    setImg("img_item", "images/ui/none.png");
}

void ScoreModeTitleItem::setDispData(const MTitle& title) {
    setText("txt_title", title.titleName.str());
    setText("txt_highscore", longToStringWithComma(title.needTitlePoint, false) + "pt");
    // A title without a reward leaves the item text and image untouched. A cell that showed
    // another title before needs clearDispData() first, or it keeps that title's reward.
    if (title.amount == 0) return;
    setText("txt_item",
            PelmoraResourceUtil::createItemNameAndCountString(static_cast<GameObjectType>(title.objectType),
                                                              title.amount, title.objectId, "", false));
    setImg("img_item", PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(title.objectType),
                                                               title.objectId));
}
