/*
 * Binds the plan event columns to the record and builds the load code of the event table in this
 * file. The schema covers a subset of the class: fields such as effectFile or eventGachaId have no
 * column here and keep their defaults unless other code sets them.
 */
#include "Classes/pelmora/data/MPlanEvent.h"

#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/zelklib/data/GameDataDaoLoad.h"

const RecordSchema<MPlanEvent>& MPlanEvent::schema() {
    // planEventType binds directly as a number, with no textColumn. The entries do not follow the
    // order of the class, which is harmless because each one names its own member.
    static const RecordSchema<MPlanEvent> s{
        column<&MPlanEvent::planEventId>("planEventId"),
        column<&MPlanEvent::halfName>("halfName"),
        column<&MPlanEvent::planEventName>("planEventName"),
        column<&MPlanEvent::planEventType>("planEventType"),
        column<&MPlanEvent::bonusTimeType>("bonusTimeType"),
        column<&MPlanEvent::planEventStartDate>("planEventStartDate"),
        column<&MPlanEvent::planEventEndDate>("planEventEndDate"),
        column<&MPlanEvent::planEventShowEndDate>("planEventShowEndDate"),
        column<&MPlanEvent::backgroundImgFile>("backgroundImgFile"),
        column<&MPlanEvent::introductionFile>("introductionFile"),
        column<&MPlanEvent::playKeyquestId>("playKeyquestId"),
        column<&MPlanEvent::planEventShowStartDate>("planEventShowStartDate"),
        column<&MPlanEvent::escortFlg>("escortFlg"),
        column<&MPlanEvent::escortCompAreaId>("escortCompAreaId"),
        column<&MPlanEvent::basePlanEventId>("basePlanEventId"),
    };
    return s;
}

// The table has no null record row: its loads are built here.
PELMORA_GAME_DATA_DAO_LOAD(MPlanEventDao);
