/*
 * Maps the state of a card story's quest to six columns. userCardId, cardId, cardStorySeqNo and
 * questId form the DAO's key, while accountId and playStatus stay outside it. playStatus is a
 * plain int here, bound with textColumn.
 */
#include "Classes/pelmora/data/card/TUserCardQuestStatus.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/TUserCardQuestStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TUserCardQuestStatus>& TUserCardQuestStatus::schema() {
    static const RecordSchema<TUserCardQuestStatus> s{
        column<&TUserCardQuestStatus::userCardId>("userCardId"),
        column<&TUserCardQuestStatus::cardId>("cardId"),
        column<&TUserCardQuestStatus::cardStorySeqNo>("cardStorySeqNo"),
        column<&TUserCardQuestStatus::questId>("questId"),
        column<&TUserCardQuestStatus::accountId>("accountId"),
        textColumn<&TUserCardQuestStatus::playStatus>("playStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserCardQuestStatusDao, TUserCardQuestStatus);
