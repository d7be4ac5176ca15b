/*
 * Maps an object's type, checksum and its image and sound resource versions to columns. The two
 * versions are separate numbers, so either can change alone. objectType stands fourth here yet is
 * the second part of the DAO's key: column order and key order are independent.
 */
#include "Classes/pelmora/data/card/MObjectResourceVersion.h"

#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MObjectResourceVersion>& MObjectResourceVersion::schema() {
    static const RecordSchema<MObjectResourceVersion> s{
        column<&MObjectResourceVersion::objectId>("objectId"),
        column<&MObjectResourceVersion::imageResourceVersion>("imageResourceVersion"),
        column<&MObjectResourceVersion::checkSum>("checkSum"),
        column<&MObjectResourceVersion::objectType>("objectType"),
        column<&MObjectResourceVersion::soundResourceVersion>("soundResourceVersion"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MObjectResourceVersionDao, MObjectResourceVersion);
