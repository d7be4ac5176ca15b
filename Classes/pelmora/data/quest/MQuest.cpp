#include "Classes/pelmora/data/quest/MQuest.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"

const RecordSchema<MQuest>& MQuest::schema() {
    static const RecordSchema<MQuest> s{
        column<&MQuest::questId>("questId"),
        column<&MQuest::questGroupId>("questGroupId"),
        column<&MQuest::panelProbGroupId>("panelProbGroupId"),
        column<&MQuest::questSeqNo>("questSeqNo"),
        column<&MQuest::questName>("questName"),
        column<&MQuest::questBgmId>("questBgmId"),
        column<&MQuest::questBossBgmId>("questBossBgmId"),
        column<&MQuest::questBossSeId>("questBossSeId"),
        column<&MQuest::questBeforeStoryId>("questBeforeStoryId"),
        column<&MQuest::questAfterStoryId>("questAfterStoryId"),
        column<&MQuest::questExp>("questExp"),
        column<&MQuest::questCardExp>("questCardExp"),
        textColumn<&MQuest::questEffectiveAttr>("questEffectiveAttr"),
        column<&MQuest::questBackgroundId>("questBackgroundId"),
        textColumn<&MQuest::continueBgmType>("continueBgmType"),
        textColumn<&MQuest::directionType>("directionType"),
        column<&MQuest::hideoutPieceProbId>("hideoutPieceProbId"),
        textColumn<&MQuest::isAutoBattleFlg>("isAutoBattleFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestDao, MQuest);
