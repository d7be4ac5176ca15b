/*
 * Maps a minor speaker's id and name. The name is plain data, so two ids may carry the same one.
 */
#include "Classes/pelmora/data/story/MStoryMob.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStoryMobDao.h"

const RecordSchema<MStoryMob>& MStoryMob::schema() {
    static const RecordSchema<MStoryMob> s{
        column<&MStoryMob::mobId>("mobId"),
        column<&MStoryMob::name>("name"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStoryMobDao, MStoryMob);
