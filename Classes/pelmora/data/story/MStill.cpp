/*
 * Maps a still's names, voice, flags and start date to their columns.
 */
#include "Classes/pelmora/data/story/MStill.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStillDao.h"

const RecordSchema<MStill>& MStill::schema() {
    // testerOnly goes through textColumn while eventEffectFlg and specialFlg, also int flags, go
    // through column, so a member's type does not tell which binding it needs.
    static const RecordSchema<MStill> s{
        column<&MStill::stillId>("stillId"),
        column<&MStill::stillName>("stillName"),
        column<&MStill::voiceId>("voiceId"),
        column<&MStill::note>("note"),
        column<&MStill::seqNo>("seqNo"),
        textColumn<&MStill::testerOnly>("testerOnly"),
        column<&MStill::eventEffectFlg>("eventEffectFlg"),
        column<&MStill::specialFlg>("specialFlg"),
        column<&MStill::showStartDate>("showStartDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStillDao, MStill);
