#include "Classes/pelmora/data/MPlanEvent.h"

#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// The kinds and flags arrive as decimal text.
const RecordSchema<MPlanEvent>& MPlanEvent::schema() {
    static const RecordSchema<MPlanEvent> s{
        column<&MPlanEvent::planEventId>("planEventId"),
        textColumn<&MPlanEvent::planEventType>("planEventType"),
        column<&MPlanEvent::basePlanEventId>("basePlanEventId"),
        column<&MPlanEvent::planEventName>("planEventName"),
        column<&MPlanEvent::halfName>("halfName"),
        textColumn<&MPlanEvent::bonusTimeType>("bonusTimeType"),
        column<&MPlanEvent::planEventAnnounceStoryId>("planEventAnnounceStoryId"),
        column<&MPlanEvent::planEventBeforeStoryId>("planEventBeforeStoryId"),
        column<&MPlanEvent::planEventAfterStoryId>("planEventAfterStoryId"),
        column<&MPlanEvent::planEventStartDate>("planEventStartDate"),
        column<&MPlanEvent::planEventEndDate>("planEventEndDate"),
        column<&MPlanEvent::planEventSummaryFixDate>("planEventSummaryFixDate"),
        column<&MPlanEvent::planEventShowStartDate>("planEventShowStartDate"),
        column<&MPlanEvent::planEventShowEndDate>("planEventShowEndDate"),
        column<&MPlanEvent::planGuildEventId>("planGuildEventId"),
        column<&MPlanEvent::playStartArea>("playStartArea"),
        column<&MPlanEvent::playKeyquestId>("playKeyquestId"),
        column<&MPlanEvent::introductionFile>("introductionFile"),
        column<&MPlanEvent::backgroundImgFile>("backgroundImgFile"),
        column<&MPlanEvent::informationId>("informationId"),
        column<&MPlanEvent::princeInformationId>("princeInformationId"),
        column<&MPlanEvent::effectFile>("effectFile"),
        column<&MPlanEvent::frontEffectFile>("frontEffectFile"),
        column<&MPlanEvent::effectFileAfterComp>("effectFileAfterComp"),
        column<&MPlanEvent::frontEffectFileAfterComp>("frontEffectFileAfterComp"),
        column<&MPlanEvent::backgroundImgFileAfterComp>("backgroundImgFileAfterComp"),
        textColumn<&MPlanEvent::escortFlg>("escortFlg"),
        column<&MPlanEvent::escortCompAreaId>("escortCompAreaId"),
        column<&MPlanEvent::rewardQuestGroupId>("rewardQuestGroupId"),
        column<&MPlanEvent::eventGachaId>("eventGachaId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPlanEventDao, MPlanEvent);
