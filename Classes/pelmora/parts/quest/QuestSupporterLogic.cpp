/*
 * Works out the supporters, the opening tab and the tab marks for a quest from master data and the
 * lists held by ConfigSupporterList. Most questions start by going from the quest id to its quest
 * group, whose join condition, event ids and restriction decide the answer. The class keeps no
 * state, but getQuestSupporter takes the quest from ConfigQuest, reads the current tab from
 * ConfigSupporterList and stores the NPC list there. The other queries take the quest id as an
 * argument and change nothing themselves.
 */
#include "Classes/pelmora/parts/quest/QuestSupporterLogic.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/logic/QuestNpcSupportLogic.h"

namespace {

// Tabs 0 to 4 belong to the card attributes, so these two fill the remaining indexes below
// kTabCount, which is 7.
constexpr int kGeneralTab = 5;
constexpr int kEventTab = 6;

} // namespace

namespace {

const MQuestGroup& groupOf(long questId) {
    return MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId);
}

// Quest groups of join condition 1 offer only the lists fetched for the group.
bool isLimitedGroup(const MQuestGroup& group) {
    return group.joinConditionType == 1;
}

} // namespace

// NPCs come first and can end the search. Regular supporters follow when the quest has no NPC
// entry, when the created NPC list is empty and the quest is not NPC-only, or when at least one
// NPC carries isOtherFriendList. With two NPCs and the flag on the second alone, the result is
// both NPCs, then friends, then others.
std::vector<ConfigSupporter*> QuestSupporterLogic::getQuestSupporter(bool) {
    const long questId = static_cast<long>(ConfigQuest::getInstance()->questId);
    ConfigSupporterList* lists = ConfigSupporterList::getInstance();
    std::vector<ConfigSupporter*> out;
    if (QuestNpcSupportLogic::isNpcSupporterExist(questId)) {
        const std::vector<ConfigSupporter*> npcs = QuestNpcSupportLogic::createNpcSupporterList(questId);
        // Replaced even by an empty list: the one held may be another quest's, and the fetch
        // decides from it whether this quest asks the server at all.
        lists->setNpcSupporterList(npcs);
        bool regular = false;
        if (npcs.empty()) {
            regular = !QuestNpcSupportLogic::isNpcOnly(questId);
        } else {
            for (ConfigSupporter* npc : npcs) {
                out.push_back(npc);
                regular = regular || npc->isOtherFriendList;
            }
        }
        if (!regular) return out;
    }
    const int tab = lists->_currentTab;
    const MQuestGroup& group = groupOf(questId);
    ConfigSupporterList::FriendList friends;
    ConfigSupporterList::List supporters;
    // A limited group takes just the lists stored under this tab and group id. Each is checked for
    // existence first, and a missing one leaves its part of the result empty.
    if (isLimitedGroup(group)) {
        if (lists->isExistLimitFriendShowList(tab, group.questGroupId))
            friends = lists->getLimitFriendShowList(tab, group.questGroupId);
        if (lists->isExistLimitSupporterList(tab, group.questGroupId))
            supporters = lists->getLimitSupporterList(tab, group.questGroupId);
    } else {
        friends = lists->getFriendShowListByTab(tab);
        supporters = lists->getSupporterListByTab(tab);
    }
    out.insert(out.end(), friends.begin(), friends.end());
    out.insert(out.end(), supporters.begin(), supporters.end());
    return out;
}

bool QuestSupporterLogic::isRestrictionMessageQuest(long questId) {
    if (QuestNpcSupportLogic::isNpcOnly(questId)) return true;
    return MQuestRestrictionDao::selectById(groupOf(questId).restrictionId).restrictionType != 0;
}

bool QuestSupporterLogic::isEventQuest(long questId) {
    const MQuestGroup& group = groupOf(questId);
    return group.planEventId > 0 || group.eventCoinId > 0;
}

// A quest just played reopens on the tab chosen then, ahead of all other rules. A stored index
// outside 0 to 6, such as -1, falls back to the general tab. Otherwise NPC quests open on the
// general tab, event quests on the event tab and the rest on their attribute's tab, or the general
// one if they name no attribute.
int QuestSupporterLogic::getActiveTabTypeIndex(long questId) {
    const ConfigQuest* quest = ConfigQuest::getInstance();
    if (questId == quest->getLastPlayedQuestId()) {
        const int tab = quest->getSelectedTabIndexOfLastPlayedQuest();
        return tab >= 0 && tab < kTabCount ? tab : kGeneralTab;
    }
    if (QuestNpcSupportLogic::isNpcSupporterExist(questId)) return kGeneralTab;
    if (isEventQuest(questId)) return kEventTab;
    const int attr = getValidCardAttrTabIndex(questId);
    return attr >= 0 ? attr : kGeneralTab;
}

bool QuestSupporterLogic::isDifferentEvent(long questId) {
    const MQuestGroup& group = groupOf(questId);
    // A quest without event ids needs no particular event lists, so whatever is held counts as
    // matching.
    if (group.planEventId == 0 && group.eventCoinId == 0) return false;
    const ConfigSupporterList* lists = ConfigSupporterList::getInstance();
    // One differing id is enough: with plan 12 and coin 0 on the quest, lists fetched for plan 12
    // and coin 3 count as different.
    return group.planEventId != lists->_planEventId || group.eventCoinId != lists->_eventCoinId;
}

int QuestSupporterLogic::getValidCardAttrTabIndex(long questId) {
    const int attr = MQuestDao::selectById(questId).questEffectiveAttr;
    // Attribute 1 gives tab 0 and attribute 5 gives tab 4; a value such as 0 or 6 gives -1, which
    // matches no tab in getTabInfo.
    return attr >= 1 && attr <= 5 ? attr - 1 : -1;
}

std::vector<SupporterListTab::TabInfo> QuestSupporterLogic::getTabInfo(long questId) {
    const ConfigSupporterList* lists = ConfigSupporterList::getInstance();
    const bool limited = isLimitedGroup(groupOf(questId));
    const int effective = getValidCardAttrTabIndex(questId);
    std::vector<SupporterListTab::TabInfo> out(kTabCount);
    for (int t = 0; t < kTabCount; ++t) {
        SupporterListTab::TabInfo& info = out[static_cast<std::size_t>(t)];
        info.isEffective = t == effective;
        info.isSelected = t == lists->_currentTab;
        bool offers = false;
        if (!limited)
            offers = !lists->getSupporterListByTab(t).empty() || !lists->getFriendShowListByTab(t).empty();
        // For an event quest the event tab is never marked empty, even while no supporter is held
        // for it.
        info.isEmpty = t == kEventTab ? !offers && !isEventQuest(questId) : !offers;
    }
    return out;
}

bool QuestSupporterLogic::isSpecialUpEffectSupporter(ConfigSupporter* supporter, long questId) {
    if (!supporter) return false;
    const std::int64_t cardId = MCardDao::selectById(supporter->supportCardDto.cardId).cardId;
    // Both look-ups key the skills' target on a quest group id: handed the quest id, they would
    // match the skills of the group that happens to carry that number, a wrong answer.
    const std::int64_t questGroupId = groupOf(questId).questGroupId;
    // The card's skills are asked first; the memory piece is looked up only if they give no effect
    // for this group. One of the two is enough.
    if (!CardSkillLogic::getSpecialUpEffectType(cardId, questGroupId).empty()) return true;
    return !MemopiSkillLogic::getSpecialUpEffectType(supporter->supportMemoryPiece, questGroupId).empty();
}
