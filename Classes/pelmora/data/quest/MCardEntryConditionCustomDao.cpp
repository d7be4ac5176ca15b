#include "Classes/pelmora/data/quest/MCardEntryConditionCustomDao.h"

MCardEntryConditionCustomDao::View
MCardEntryConditionCustomDao::selectByQuestGroupId(std::int64_t questGroupId) {
    return collectionOf<MCardEntryConditionDao>().filter(
        [questGroupId](const MCardEntryCondition& r) { return r.questGroupId == questGroupId; });
}
