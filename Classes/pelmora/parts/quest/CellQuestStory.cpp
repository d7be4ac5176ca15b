/*
 * Turns master rows and the account's status rows into the flat records behind the quest and story
 * lists. Three factories cover a quest group, a card story that is read and a card story that is
 * played; each starts from a default record, so whatever it leaves unset keeps the header's
 * default. Only the quest group factory works out remaining time and play limits, from the synced
 * clock and the account's use count. isNew is asked on a finished record and finds the group's
 * quests through the questGroupId stored there.
 */
#include "Classes/pelmora/parts/quest/CellQuestStory.h"

#include "Classes/pelmora/data/card/MCardStory.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"

#include <algorithm>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardStory.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/logic/TermQuestEffectLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

// Strictly less: two quests with equal numbers compare false both ways, which the standard sorts
// require.
bool Ascending(const MQuest& a, const MQuest& b) {
    return a.questSeqNo < b.questSeqNo;
}

// Walks the whole quest table and returns copies, so the cost grows with the table and not with
// the group. An unknown group gives an empty list.
std::vector<MQuest> questsOfGroupAscending(std::int64_t questGroupId) {
    std::vector<MQuest> out;
    auto [begin, end] = MQuestDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.questGroupId == questGroupId) out.push_back(it->second);
    // The stable sort keeps quests with equal sequence numbers in the order the table yields them.
    std::stable_sort(out.begin(), out.end(), Ascending);
    return out;
}

// Group types without a case of their own become plain quest rows, so a new type needs a case here
// only if its row must look different.
int CellQuestStory::dicideDispType(QuestGroupType type) {
    switch (static_cast<int>(type)) {
    case 2:
        return DISP_FREE_QUEST;
    case 4:
        return DISP_SIDE_STORY;
    case 15:
    case 16:
    case 17:
    case 20:
    case 21:
        return DISP_STORY_ONLY;
    default:
        return DISP_QUEST;
    }
}

namespace {
// Only these group types may show a remaining time; for the others mQuestToCell leaves the text
// empty without asking the clock.
bool hasRemainTime(int type) {
    switch (type) {
    case 3:
    case 6:
    case 8:
    case 9:
    case 11:
    case 13:
    case 16:
        return true;
    default:
        return false;
    }
}
} // namespace

CellQuestStory CellQuestStory::mQuestToCell(const MQuestGroup& group) {
    CellQuestStory c;
    c.dispType = dicideDispType(questGroupTypeOf(group));
    c.questGroupId = group.questGroupId;
    c.areaId = group.areaId;
    c.planEventId = group.planEventId;
    c.questGroupName = group.questGroupName;
    c.questGroupType = group.questGroupType;
    c.joinConditionType = group.joinConditionType;
    c.monsterLevel = group.monsterLevel;
    c.imageId = group.questGroupImageId;
    c.seqNo = group.seqNo;
    c.playableStartDate = group.playableStartDate;
    c.replayFlg = group.replayFlg;
    c.compType = group.compType;
    c.rootSeqNo = group.questRootSeqNo;
    c.rootOrTotalSeqNo = MQuestRootDao::selectById(group.questRootId).seqNo;
    // The shown cost is the one TermQuestEffectLogic returns for this group type, which need not
    // equal the cost in the group's row.
    c.playCost = TermQuestEffectLogic::getQuestPlayCost(group.playCost, questGroupTypeOf(group));
    c.userCardId = 0;

    if (hasRemainTime(group.questGroupType)) {
        // Zero means nothing to show. Join condition types other than 0 and 2 leave it so, as does
        // a group outside its playable dates.
        std::int64_t remain = 0;
        if (group.joinConditionType == 2) {
            remain = QuestOpenConditionCheckLogic::getWeekRemainTime(group.questGroupId);
        } else if (group.joinConditionType == 0) {
            const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
            const std::int64_t start = DateUtil::timeValueOf(group.playableStartDate);
            const std::int64_t end = DateUtil::timeValueOf(group.playableEndDate);
            // Both ends belong to the period, but at the very end the difference is 0 and no text
            // is made.
            if (start <= now && now <= end) remain = end - now;
        }
        if (remain > 0) {
            const std::int64_t maxHours =
                PelmoraAppConfig::getAsInt(APP_CONFIG_QUEST_REMAIN_TIME_MAX_HOURS, 0);
            // A limit below 1 hour means no limit. With 24, a remaining time of 86400 seconds is
            // still shown and 86401 is not.
            if (maxHours < 1 || remain <= maxHours * 3600)
                c.remainTimeText = QuestOpenConditionCheckLogic::makeRamainTimeString(remain);
        }
    }

    // Without a limit row, hasPlayLimit stays false and remainingPlays stays 0, so a 0 means used
    // up only when hasPlayLimit is set.
    if (MQuestPlayLimitCountDao::isById(group.questPlayLimitCountId)) {
        const MQuestPlayLimitCount& limit = MQuestPlayLimitCountDao::selectById(group.questPlayLimitCountId);
        const TQuestLimitStatus& used = TQuestLimitStatusDao::selectById(
            PlatformUtils::getAccountId<long long>(), group.questPlayLimitCountId);
        c.hasPlayLimit = true;
        // The count comes from a reply: the difference is taken without overflow.
        c.remainingPlays = std::max(0, saturate::sub(limit.playLimitCount, used.questPlayCount));
    }
    return c;
}

// The record gets no quest group, so questGroupId stays 0; the row is identified by its story and
// card ids.
CellQuestStory CellQuestStory::mStoryToCell(const MStory& story, const TUserCardStoryStatusInfo& status,
                                            const MCardStory& cardStory) {
    CellQuestStory c;
    c.dispType = DISP_CARD_STORY;
    c.storyId = story.storyId;
    c.firstTextUnitId = story.firstTextUnitId;
    c.storyType = story.storyType;
    c.title = story.storyTitle;
    c.subtitle = story.correlationStoryText;
    c.storySubtitle = story.storySubtitle;
    c.note = story.note;
    c.userCardId = status.userCardId;
    c.cardId = status.cardId;
    c.statusUpdateTime = status.updDate;
    c.cardStorySeqNo = cardStory.cardStorySeqNo;
    c.compType = 0;
    return c;
}

CellQuestStory CellQuestStory::mStoryQuestToCell(const TUserCardStoryStatusInfo& status,
                                                 const MQuestGroup& group, const MCardStory& cardStory) {
    CellQuestStory c;
    c.dispType = DISP_STORY_QUEST;
    c.questGroupId = group.questGroupId;
    c.areaId = group.areaId;
    // Here the field takes the low 32 bits of the root's id, whereas mQuestToCell stores the
    // sequence number of the root's row.
    c.rootOrTotalSeqNo = static_cast<int>(static_cast<std::uint32_t>(group.questRootId));
    c.rootSeqNo = group.questRootSeqNo;
    c.planEventId = group.planEventId;
    c.questGroupName = group.questGroupName;
    c.questGroupType = group.questGroupType;
    c.joinConditionType = group.joinConditionType;
    c.monsterLevel = group.monsterLevel;
    c.playCost = TermQuestEffectLogic::getQuestPlayCost(group.playCost, questGroupTypeOf(group));
    c.imageId = group.questGroupImageId;
    c.seqNo = group.seqNo;
    c.playableStartDate = group.playableStartDate;
    c.replayFlg = group.replayFlg;
    c.compType = group.compType;
    c.userCardId = status.userCardId;
    c.cardId = status.cardId;
    c.statusUpdateTime = status.updDate;
    c.cardStorySeqNo = cardStory.cardStorySeqNo;
    return c;
}

// One quest without a status row, or with play status 0, makes the whole group new. A disabled row
// and a group without quests are not new.
bool CellQuestStory::isNew() const {
    if (isDisabled) return false;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    for (const MQuest& q : questsOfGroupAscending(questGroupId)) {
        if (!TQuestStatusDao::isById(account, q.questId)) return true;
        if (TQuestStatusDao::selectById(account, q.questId).playStatus == 0) return true;
    }
    return false;
}
