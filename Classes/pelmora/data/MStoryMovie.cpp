/*
 * Lists the columns of a story movie, once for the whole program, and pairs the record with its
 * Dao for the null row.
 */
#include "Classes/pelmora/data/MStoryMovie.h"

#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MStoryMovie>& MStoryMovie::schema() {
    // The two flags are int fields but go through textColumn, unlike the other numbers; keep that
    // helper when editing their lines.
    static const RecordSchema<MStoryMovie> s{
        column<&MStoryMovie::storyMovieId>("storyMovieId"),
        column<&MStoryMovie::storyId>("storyId"),
        column<&MStoryMovie::movieFileName>("movieFileName"),
        column<&MStoryMovie::bgmId>("bgmId"),
        column<&MStoryMovie::splitNum>("splitNum"),
        textColumn<&MStoryMovie::enableSkipFlg>("enableSkipFlg"),
        textColumn<&MStoryMovie::showPopupFlg>("showPopupFlg"),
        column<&MStoryMovie::unitId>("unitId"),
        column<&MStoryMovie::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStoryMovieDao, MStoryMovie);
