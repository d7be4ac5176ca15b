/*
 * Maps animation columns to members and ties the record to its DAO for null rows.
 */
#include "Classes/pelmora/data/MAnimation.h"

#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MAnimation>& MAnimation::schema() {
    // Each of the five sound cues has its own column, so a further cue needs both a member and an
    // entry.
    static const RecordSchema<MAnimation> s{
        column<&MAnimation::animationId>("animationId"),
        column<&MAnimation::animationPath>("animationPath"),
        column<&MAnimation::soundEffect1>("soundEffect1"),
        column<&MAnimation::soundEffect2>("soundEffect2"),
        column<&MAnimation::soundEffect3>("soundEffect3"),
        column<&MAnimation::soundEffect4>("soundEffect4"),
        column<&MAnimation::soundEffect5>("soundEffect5"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAnimationDao, MAnimation);
