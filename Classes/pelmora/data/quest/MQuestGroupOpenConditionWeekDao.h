/*
 * Keys the windows by their own id, not by openQuestGroupId, so one quest group can have several
 * weekly windows.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeek.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestGroupOpenConditionWeekDao
    : public GameDataDao<MQuestGroupOpenConditionWeekDao, MQuestGroupOpenConditionWeek, std::int64_t> {
public:
    static Key keyOf(const MQuestGroupOpenConditionWeek& r) { return Key(r.questGroupOpenConditionWeeklyId); }
};
