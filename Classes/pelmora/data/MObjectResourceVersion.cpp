/*
 * Maps the columns that hold an object's resource versions, one for images and one for sound, plus
 * a checksum.
 */
#include "Classes/pelmora/data/MObjectResourceVersion.h"

const RecordSchema<MObjectResourceVersion>& MObjectResourceVersion::schema() {
    // Built on the first call, then shared.
    static const RecordSchema<MObjectResourceVersion> s{
        column<&MObjectResourceVersion::objectId>("objectId"),
        column<&MObjectResourceVersion::objectType>("objectType"),
        column<&MObjectResourceVersion::imageResourceVersion>("imageResourceVersion"),
        column<&MObjectResourceVersion::checkSum>("checkSum"),
        column<&MObjectResourceVersion::soundResourceVersion>("soundResourceVersion"),
    };
    return s;
}
