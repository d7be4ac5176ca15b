/*
 * Serves the challenge's supporter choice by overriding a few steps of the quests' one.
 * setSceneParameter must run before a supporter is taken, because memberSceneType reads the flag
 * it clears in the shared ConfigQuest. The event ids travel from supportListSent to
 * supportListReplied in two members.
 */
#include "Classes/CN/Ultimate/QuestSupporterList_Ultimate2.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"

std::array<float, 7> QuestSupporterList_Ultimate2::_scrollOffsetYList{};

QuestSupporterList_Ultimate2* QuestSupporterList_Ultimate2::create() {
    return engine::createAutoreleased<QuestSupporterList_Ultimate2>();
}

void QuestSupporterList_Ultimate2::setSceneParameter(QuestSupporterList_UltimateParameter2* parameter) {
    QuestSupporterList::setSceneParameter(parameter);
    // After the base call, which copies the flag; the other way round a puzzle mission could
    // survive.
    ConfigQuest::getInstance()->isPuzzleMission = false;
}

int QuestSupporterList_Ultimate2::memberSceneType() const {
    return ConfigQuest::getInstance()->isPuzzleMission ? SCENE_PUZZLE_MISSION_MEMBER
                                                       : SCENE_QUEST_MEMBER_ULTIMATE;
}

// One NPC with isOtherFriendList is enough for false; null entries are skipped, and without such
// an NPC the base decides.
bool QuestSupporterList_Ultimate2::listIsRestricted(const std::vector<ConfigSupporter*>& supporters) const {
    for (const ConfigSupporter* supporter : supporters)
        if (supporter && supporter->isNpc && supporter->isOtherFriendList) return false;
    return QuestSupporterList::listIsRestricted(supporters);
}

void QuestSupporterList_Ultimate2::supportListSent(ConfigSupporterList& list) {
    // The quest leads to its group, and the group holds both event ids.
    const MQuestGroup& group = MQuestGroupDao::selectById(MQuestDao::selectById(list._questId).questGroupId);
    _planEventId = group.planEventId;
    _eventCoinId = group.eventCoinId;
}

void QuestSupporterList_Ultimate2::supportListReplied(ConfigSupporterList& list) {
    list._planEventId = _planEventId;
    list._eventCoinId = _eventCoinId;
}
