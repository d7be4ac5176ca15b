/*
 * Binds the columns of a quest group and gives the table its null record row. The records loaded
 * through these bindings are the ones that the quest group DAOs look up, filter and sort, so the
 * id, area, route and route order columns decide what those queries return.
 */
#include "Classes/pelmora/data/MQuestGroup.h"

#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// Returns the one schema by reference, and the object lasts until the program ends, so callers can
// hold on to it without copying.
const RecordSchema<MQuestGroup>& MQuestGroup::schema() {
    // Every data field of the class has an entry here, and a new field needs one too, or it stays
    // at its default after a load. The type and flag fields go through textColumn, as their
    // columns carry decimal text: a replayFlg of "1" is stored as 1. Counts, costs and ids bind
    // directly.
    static const RecordSchema<MQuestGroup> s{
        column<&MQuestGroup::questGroupId>("questGroupId"),
        column<&MQuestGroup::areaId>("areaId"),
        column<&MQuestGroup::questRootId>("questRootId"),
        column<&MQuestGroup::questRootSeqNo>("questRootSeqNo"),
        column<&MQuestGroup::planEventId>("planEventId"),
        column<&MQuestGroup::questGroupName>("questGroupName"),
        textColumn<&MQuestGroup::questGroupType>("questGroupType"),
        textColumn<&MQuestGroup::joinConditionType>("joinConditionType"),
        column<&MQuestGroup::monsterLevel>("monsterLevel"),
        column<&MQuestGroup::playCost>("playCost"),
        column<&MQuestGroup::questGroupImageId>("questGroupImageId"),
        column<&MQuestGroup::seqNo>("seqNo"),
        column<&MQuestGroup::playableStartDate>("playableStartDate"),
        column<&MQuestGroup::playableEndDate>("playableEndDate"),
        column<&MQuestGroup::playableTimeMinute>("playableTimeMinute"),
        column<&MQuestGroup::clearRewardLotteryId>("clearRewardLotteryId"),
        column<&MQuestGroup::clearRewardImageId>("clearRewardImageId"),
        textColumn<&MQuestGroup::replayFlg>("replayFlg"),
        textColumn<&MQuestGroup::compType>("compType"),
        column<&MQuestGroup::eventCoinId>("eventCoinId"),
        textColumn<&MQuestGroup::continueEnableFlg>("continueEnableFlg"),
        column<&MQuestGroup::restrictionId>("restrictionId"),
        textColumn<&MQuestGroup::displayFlg>("displayFlg"),
        textColumn<&MQuestGroup::directionExcludeType>("directionExcludeType"),
        textColumn<&MQuestGroup::repetitionTicketType>("repetitionTicketType"),
        column<&MQuestGroup::repetitionTicketUseLimit>("repetitionTicketUseLimit"),
        textColumn<&MQuestGroup::unquitableFlg>("unquitableFlg"),
        textColumn<&MQuestGroup::undefeatableFlg>("undefeatableFlg"),
        column<&MQuestGroup::questPlayLimitCountId>("questPlayLimitCountId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestGroupDao, MQuestGroup);
